// The tutorial: "How to Play" explains the four counters, and "Rewards!" the certificates. The continue hub
// leads from one to the next, and on to the chooser.
#include <algorithm>
#include <array>

#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/widgets.h"
#include "game/menus/moving_circles.h"

namespace game {
namespace {

// Only literals are stored, so the pointers stay valid and the table can be constexpr. A lesson
// that names no colour is explained in white.
struct Lesson {
    const char* icon;
    const char* label;
    const char* explanation;
    Color color = white;
};

constexpr std::array<Lesson, 4> lessons{{
    {"images/emoji.png", "SCORE",
     "The goal of the game is to answer questions right. If you get a wrong answer, choose Read Answer in "
     "the Bible, then learn the answer and press Try Again.",
     yellow},
    {"images/heart.png", "LIVES",
     "Lose a life when you answer wrong, so be sure to read and learn as you go!"},
    {"images/coin.png", "GOLD", "Earn Gold when right!"},
    {"images/level.png", "LEVEL", "Level up ONLY when right!"},
}};

// The icon bar comes up after a sign-in, whose reward flies into it.
double headingTop() {
    const double top = 0.01 * V.H + V.notchAddY;
    // A pending reward counts as well, because the bar may still be hidden at that moment. With
    // `top` at 50 and the bar ending at 120, the heading starts at 120; without the bar it starts
    // at 50.
    const bool barShows = V.G_icons.alpha() > hiddenAlpha || V.getRewardForRegistration;
    return barShows ? std::max(top, V.bottomOfIcons) : top;
}

void addContinueButton(Group pane) {
    // The short delay lets the calling pane function finish before the button is made.
    after(1, pane, [pane] { displayAndManageContinueButton(pane); });
}

// Gives where it ends.
double addLesson(Group group, const Lesson& lesson, double size, double top) {
    const Object icon = newImage(group, lesson.icon, {0.35 * V.W, top + 0.6 * size, 1.3 * size, 1.3 * size});
    const Text label =
        newText(group, lesson.label, textStyle(actionFont, size), {icon.right() + 0.01 * V.W, 0});
    // The label is made at height 0 and only then lined up with the middle of the icon.
    label.setCenterY(icon.center().y);
    const TextStyle style = wrapped(textStyle(bodyFont, size, lesson.color), 0.9 * V.W);
    // The bottom of the explanation is the result, and addLessons passes it on as the top of the
    // next lesson.
    return addCenteredText(group, lesson.explanation, style, icon.bottom() + 0.45 * size).bottom();
}

// Everything goes into a group of its own, so that tutorialPane can throw away a trial that is too
// tall in one step.
Group addLessons(Group pane, double size) {
    const Group group = newGroup(pane);
    double bottom =
        addCenteredText(group, "How to Play", textStyle(titleFont, 1.2 * size), headingTop()).bottom();
    for (const Lesson& lesson : lessons) bottom = addLesson(group, lesson, size, bottom);
    return group;
}

// The title and the connect screen only fade; the next screen's transition removes them.
void fadeScreensBehind(Group pane) {
    for (const Group& screen : V.allScreenGroups()) {
        if (screen == V.G_title || screen == V.G_connect) {
            tween(screen, {.time = V.transitionTime, .alpha = 0});
        } else if (screen != pane) {
            screen.remove();
        }
    }
    dimMovingCircles();
}

void addSampleCertificate(Group pane, double top, double explanationTop) {
    const Object sample = addImageOfWidth(pane, "images_title_specific/certificate_yourname.jpg", 0.9 * V.W);
    // With V.H at 1000, `top` at 300 and the explanation at 700, the room is 380, so a picture 475
    // high is scaled by 0.8. One that already fits keeps its size. Centring it leaves at least 10
    // free above and below.
    const double room = explanationTop - 0.02 * V.H - top;
    if (sample.height() > room) sample.setScale(room / sample.height());
    sample.setCenter({V.MW, (top + explanationTop) / 2});
}

}  // namespace

void tutorialPane() {
    V.currentScreen = "tutorialPane";
    const Group pane = replaceScreenGroup(V.G_tutorial);
    // The title and connect screens are still there while they fade, so the shield lies between
    // them and the player's taps.
    addTouchShield(pane, transparent);

    Group content;
    const auto fits = [&](double size) {
        content.remove();
        content = addLessons(pane, size);
        // The lessons must end above both limits. With V.H at 1000 and the continue button at 900,
        // these are 880 and 890, so 880 counts.
        return content.bottom() < std::min(0.88 * V.H, continueButtonPlace().y - 0.01 * V.H);
    };
    shrinkUntil(1.25 * V.mainFontSize, fits, 0.99);

    fadeScreensBehind(pane);
    addContinueButton(pane);
    V.G_icons.toFront();
    V.transitionInStatus.cancel();
    saveGame();
    reportPage(page::tutorial);
}

void tutorialPane2() {
    V.currentScreen = "tutorialPane2";
    const Group pane = replaceScreenGroup(V.G_tutorial2, V.H);

    const double size = 1.25 * V.mainFontSize;
    const Text heading = addCenteredText(pane, "Rewards!", textStyle(titleFont, size, yellow), headingTop());
    const Text subheading = addCenteredText(pane, "Completion Certificates", textStyle(bodyFont, 0.55 * size),
                                            heading.bottom() + 0.01 * V.H);
    const Text explanation = addCenteredText(
        pane,
        "After you Connect, each time you complete a category or the entire game, you can Share or Print "
        "high-quality Completion Certificates, so you are rewarded as you progress!\n\nEnjoy!",
        wrapped(textStyle(bodyFont, 0.65 * size, yellow), 0.95 * V.W), 0);
    // The explanation is placed from the button upwards, and this has to happen before its top is
    // read for the certificate, which gets the space left over.
    explanation.setBottom(continueButtonPlace().y - 0.05 * V.H);
    addSampleCertificate(pane, subheading.bottom() + 0.01 * V.H, explanation.top());
    addContinueButton(pane);

    groupsIn({{Move::slide, pane}});
    otherScreensOut(pane);
    reportPage(page::tutorial2);
}

}  // namespace game
