// The chooser: a picture button for each question module, with the player's progress in it. A tap makes the
// module current and opens the wheel.
#include <fmt/core.h>

#include "game/frame/current_module.h"
#include "game/frame/developer.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rules/percent.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr int mainModuleSlot = 1;
// Slots count from 1: the main module is 1, this column holds 2 to 4 and the other one 5 to 7.
constexpr int firstNewTestamentSlot = 2;
constexpr int firstOldTestamentSlot = 5;
constexpr int booksInAColumn = 3;

void L_changeQuestionModule(int slot) {
    if (!moduleCanBeLoaded(slot)) return;
    // This has to be compared before the chosen module becomes the current one, or it would always
    // be false. Choosing the same module again sends no update and keeps the last displayed
    // ranking, but the rank list is cleared and requested anew either way.
    const bool isAnother = G.currentQuestionsModule != V.questionModulesAvailable[slot];
    G.makeModuleCurrent(slot);
    saveGame();
    zprint('P', "chose " + G.currentQuestionsModule);

    if (isAnother) {
        sendCommand(Command::updateGvaluesEarnedOrPurchased);
        V.lastDisplayedRanking.clear();
    }
    V.DB_rankList.clear();
    getRankings();
    loadJSONquestionFiles(spinScreen);
    saveGame();
}

void chooseModule(int slot) {
    playClick();
    // Both steps are queued, so the touch handler that called this finishes before the module
    // changes.
    go2(1, [slot] { L_changeQuestionModule(slot); });
    go2(1, restartMainMusic);
}

std::string progressLabel(int slot) {
    const int answered = G.allModules_numberOfQuestionsAnswered[slot];
    // Leaving here for an untouched module also keeps a zero divisor out of the percentage below.
    // That percentage is of the questions answered, not of the whole module: 36 right out of 45
    // answered is 80 percent.
    if (answered == 0)
        return fmt::format("{} Questions", V.questionModulesAvailable_numberOfQuestionsToSell[slot]);
    const double right = percentOf(G.allModules_numberOfQuestionsAnsweredRight[slot], answered);
    return fmt::format("{} of {} ({} Right)", answered, V.questionModulesAvailable_numberOfQuestions[slot],
                       percentText(right));
}

void addProgressStrip(Group group, Rect button, int slot) {
    // The fractions place the strip on the button's picture: a button 200 wide and 100 high gets a
    // strip 12 in from the left and 23.6 down, 176.6 wide and 10 high.
    const Rect strip{button.x + 0.06 * button.width, button.y + 0.236 * button.height, 0.883 * button.width,
                     0.1 * button.height};
    newRect(group, strip).setFill(white.withAlpha(0.15));
    const Text label = newText(group, progressLabel(slot), textStyle(bodyFont, 0.1 * button.height));
    shrinkToWidth(label, strip.width);
    label.setCenter(strip.center());
}

// It lies just inside the button, along the corners of its picture.
Object addOutline(Group group, Rect button, Color color, double thickness) {
    // A stroke is drawn half on each side of its path, so the path moves in by half the thickness.
    // For a button 100 high and a stroke of 4, the path moves in by 2 and its radius is 6, which
    // gives the stroke's outer edge the radius 8.
    const double inset = thickness / 2;
    const Object outline = newRoundedRect(group, button.grown(-inset, -inset), 0.08 * button.height - inset);
    outline.setFill(transparent);
    outline.setStroke(color, thickness);
    return outline;
}

void listenToModuleButton(Object button, int slot) {
    // The highlight is made once and only its alpha changes. Being added after the white outline,
    // it covers it while shown.
    const Object highlight = addOutline(button.parent(), button.frame(), yellow, paneStrokeWidth());
    highlight.setAlpha(0);
    fw_buttonTouch(button, [button, highlight, slot](const Touch& touch) {
        if (touch.phase != TouchPhase::ended) {
            highlight.setAlpha(touch.phase == TouchPhase::began ? 1 : 0);
            return;
        }
        chooseModule(slot);
        // The highlight outlasts the tap by half a second, and the button is enabled again at once
        // so that the same module can be chosen later.
        after(500, highlight, [highlight] { highlight.setAlpha(0); });
        button.setEnabled(true);
    });
}

Object addHalfWidthImage(Group group, const File& file, double centerX, double top) {
    const Object image = addImageOfWidth(group, file, 0.5 * V.W);
    image.setCenterX(centerX);
    image.setTop(top);
    return image;
}

// Gives where it ends.
double addModuleButton(Group group, int slot, double centerX, double top) {
    const std::string file = "images/button2-" + lowerCase(V.questionModulesAvailable_names[slot]) + ".png";
    const Object button = addHalfWidthImage(group, file, centerX, top);
    addProgressStrip(group, button.frame(), slot);
    addOutline(group, button.frame(), white, 1);
    listenToModuleButton(button, slot);
    return button.bottom();
}

void addTestamentColumn(Group group, const File& label, int firstSlot, double centerX, double top) {
    // From here on `top` is the running position: each button returns its bottom edge, and the
    // next starts a small gap below it.
    top = addHalfWidthImage(group, label, centerX, top).bottom() + 0.01 * V.H;
    for (int slot = firstSlot; slot < firstSlot + booksInAColumn; ++slot)
        top = addModuleButton(group, slot, centerX, top) + 0.015 * V.H;
}

void addModules(Group screen) {
    // The modules get a group of their own so that they can be scaled without the backdrop and the
    // close button.
    const Group content = newGroup(screen);
    const Text heading = addCenteredText(
        content, "Choose Orvenda\nQuestions",
        wrapped(textStyle(titleFont, 0.6 * V.mainFontSize, yellow), 0.98 * V.W), V.notchAddY + 0.01 * V.H);
    const double columnsTop =
        addModuleButton(content, mainModuleSlot, V.MW, heading.bottom() + 0.01 * V.H) + 0.015 * V.H;
    addTestamentColumn(content, "images/label-nt.png", firstNewTestamentSlot, 0.25 * V.W, columnsTop);
    addTestamentColumn(content, "images/label-ot.png", firstOldTestamentSlot, 0.75 * V.W, columnsTop);

    const double usableHeight = V.H - deviceInfo().safeAreaTop;
    if (content.bottom() > usableHeight) {
        // The bottom edge serves as the height because the group starts at the top of the screen:
        // content ending at 1200 with 1000 usable is scaled by 0.83. Scaling also narrows it, so
        // it must be centred again.
        content.setScale(usableHeight / content.bottom());
        content.setCenterX(V.MW);
    }
}

// Otherwise they would show again for a moment when the chooser leaves.
void removeCoveredScreens(Group chooser) {
    // The fade takes half a second, and another screen may have opened meanwhile; clearing then
    // would remove that one too.
    if (V.currentScreen != "chooseQuestionsScreen") return;
    for (const Group& screen : V.allScreenGroups()) {
        if (screen != chooser) screen.remove();
    }
}

}  // namespace

void chooseQuestionsScreen() {
    V.currentScreen = "chooseQuestionsScreen";
    if (processFlags.startOver) resetGame();
    // Nothing has been built yet at this point, so turning back to the title screen leaves no
    // half-made chooser behind.
    if (!V.reachedTitleScreen) {
        go2(1, titleScreen);
        return;
    }
    displayIcons();

    const Group screen = replaceScreenGroup(V.G_chooseQuestions);
    // Twice the screen's width and starting half a width to the left, the backdrop reaches past
    // both side edges.
    addMenuBackdrop(screen, {-0.5 * V.W, 0, 2 * V.W, 2 * V.H});
    addModules(screen);
    showCloseButton(screen);

    screen.setAlpha(0);
    tween(screen, {.time = 500, .alpha = 1, .onComplete = [screen] { removeCoveredScreens(screen); }});
    reportPage(page::chooser);
    // Late enough for a developer to pick another module first.
    inSelfPlay(3000, screen, [] {
        // The player may have left the chooser during the wait, and a choice made then would pull
        // them out of the new screen.
        if (V.currentScreen == "chooseQuestionsScreen") chooseModule(G.currentQuestionsModuleNumber);
    });
}

}  // namespace game
