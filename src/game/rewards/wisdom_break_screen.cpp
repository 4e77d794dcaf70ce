// A pause between levels: the next passage of the daily list, to read at leisure.
#include <fmt/core.h>

#include <algorithm>

#include "game/frame/bible.h"
#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rules/wisdom.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Puts the heading with book, verses and translation first, then runs all lines together, each
// after a space, so that the text wraps as one paragraph.
std::string passageText(int entry) {
    const WisdomPassage& passage = processFlags.WB[entry];
    std::string text = fmt::format("{}\n{}, {} -\n\n", V.bookNames[passage.book], verseRangeText(passage),
                                   translationInUse());
    // The credit appears only with the first passage of the list, so once in each round.
    if (entry == 1) text += "Verses chosen by\n" + V.verseListCreditName + "\n\n";
    for (const WisdomPassage::Verse& verse : passage.verses) {
        for (const std::string& line : loadAndGetBibleVerses(passage.book, verseText(verse)))
            text += " " + line;
    }
    return text;
}

// Between the title and Continue.
Rect readingWindow() {
    // Measured from the title, so V.wisdomBreak_D must be set before. The limits of 0.1 and 0.9 of
    // the height hold even where the title and the button would leave more room.
    const double top = std::max(0.1 * V.H, V.wisdomBreak_D.bottom() + 0.01 * V.H);
    const double bottom = std::min(0.9 * V.H, continueButtonPlace().y - 0.01 * V.H);
    return {0.075 * V.W, top, 0.85 * V.W, bottom - top};
}

void addPassage(Group screen, const std::string& passage) {
    const Rect window = readingWindow();
    const ScrollView view = newScrollView(screen, window);
    const TextStyle style = wrapped(textStyle(messageFont, 0.9 * V.mainFontSize), 0.83 * V.W, Align::left);
    const Text text = newText(view.content(), passage, style);
    // A short passage is centered on 0.37 of the height, and a long one starts at the top. With a
    // height of 1000, a text of 200 begins at 370 - 100 = 270, while one of 900 would begin at -80
    // and is held at 0.
    text.setPosition({0.01 * V.W, std::max(0.0, 0.37 * V.H - text.height() / 2)});
    text.setAlpha(0);
    tween(text, {.time = 500, .alpha = 1});
    // A passage that fits in the window has nothing to scroll.
    view.setLocked(text.bottom() < window.height);
}

void addCounter(Group screen) {
    const std::string counter = fmt::format("{} / {}", G.wisdomBreakCounter, processFlags.WB.size());
    newText(screen, counter, textStyle(messageFont, 0.72 * V.mainFontSize), {0.07 * V.W, 0})
        .setBottom(0.97 * V.H);
}

void fadeIconBar() {
    // This runs from a timer, and by then the player may have gone on to a screen that needs its
    // icons.
    const bool stillReading = V.currentScreen == "wisdomBreakScreen";
    if (stillReading && V.G_icons.alpha() > hiddenAlpha)
        tween(V.G_icons, {.time = 500, .alpha = hiddenAlpha});
}

}  // namespace

void initializeWisdomBreak() {
    // A file that cannot be read is treated as an empty text.
    processFlags.WB = decodeWisdomList(readFile("todayspromise.QN.txt").value_or(""));
    zprint('w', "passages in the daily list: " + std::to_string(processFlags.WB.size()));
}

void wisdomBreakScreen() {
    // With no passages to show, the player goes on to the achievements, just as when no wisdom
    // break is due.
    if (processFlags.WB.empty()) {
        achievementsScreen(go2AfterProgressRankingScreen);
        return;
    }
    V.currentScreen = "wisdomBreakScreen";
    zprint('T', V.currentScreen);
    // The counter moves on and is saved before the passage is shown, so leaving in the middle
    // still brings the next one the following time.
    G.wisdomBreakCounter = nextWisdomEntry(G.wisdomBreakCounter, processFlags.WB.size());
    saveGame();

    const Group screen = replaceScreenGroup(V.G_wisdomBreak);
    playMusic(V.readBibleMusic, loopedWithCrossFade);
    V.wisdomBreak_D =
        addCenteredText(screen, "Wisdom Break", textStyle(actionFont, 0.8 * V.mainFontSize, yellow),
                        std::max(0.05 * V.H, V.bottomOfIcons));
    addPassage(screen, passageText(G.wisdomBreakCounter));
    addCounter(screen);
    displayAndManageContinueButton(screen);
    after(V.transitionTime + 1, screen, fadeIconBar);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
    reportPage(page::wisdomBreak);
}

}  // namespace game
