// The intro, shown once: darkness, lightning and thunder, and then the game's verse.
//
// The darkness and the lightning lie in the intro's own group, so whatever takes the intro away takes them.
#include "game/frame/bible.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

// From the start of the intro.
constexpr double lightningTime = 1000;
constexpr double thunderTime = 1100;
constexpr double verseTime = thunderTime + 1000;
constexpr double verseFadeIn = 1000;
constexpr double continueTime = 3000;

void addVerse(Group group) {
    const Text verse =
        addCenteredText(group, gameVerse(),
                        wrapped(textStyle(messageFont, V.mainFontSize), 0.95 * V.W, Align::left), 0.08 * V.H);
    const Text reference = newText(
        group, gameVerseReference(),
        wrapped(textStyle(messageFont, V.mainFontSize, yellow), 0.75 * V.W, Align::left), {0.2 * V.W, 0});

    shrinkUntil(1.25 * V.mainFontSize, [&](double size) {
        verse.setFontSize(size);
        reference.setFontSize(0.95 * size);
        reference.setTop(verse.bottom() + 0.01 * V.H);
        return reference.bottom() <= 0.85 * V.H;
    });
}

// A restore or another screen ends the intro at its next step.
void addStep(Group intro, double time, Action step) {
    go2(time, [intro, step = std::move(step)] {
        if (intro != V.G_intro) return;
        if (intro && V.currentScreen == "introScreen" && !processFlags.restoringGame) {
            step();
            return;
        }
        intro.remove();
        V.introInProcess = false;
    });
}

void buildIntro() {
    V.introInProcess = true;
    V.currentScreen = "introScreen";
    const Group intro = replaceScreenGroup(V.G_intro);
    otherScreensOut(intro);
    addTouchShield(intro, black);

    const Group words = newGroup(intro);
    words.setAlpha(0);
    addVerse(words);
    // On the intro itself, so that taps in the dark before the verse shows count as well.
    init_botCheckOnCurrentScreen(intro, V.currentScreen);

    const Object lightning = newImage(intro, "images/lightning.png", wholeScreen());
    lightning.setAlpha(0);

    addStep(intro, lightningTime, [lightning] { lightning.setAlpha(1); });
    addStep(intro, thunderTime, [lightning] {
        lightning.remove();
        playSound(V.s_thunder);
    });
    addStep(intro, verseTime, [words] { tween(words, {.time = verseFadeIn, .alpha = 1}); });
    addStep(intro, continueTime, [intro] {
        playMusic(V.readBibleMusic, loopedWithCrossFade);
        displayAndManageContinueButton(intro);
    });
    // Not a step: Continue can be pressed just before this, and the intro then slides out like any screen.
    go2(verseTime + verseFadeIn, [intro] {
        if (intro == V.G_intro) V.introInProcess = false;
    });
}

}  // namespace

void gameIntroLightningAndVerse() {
    const bool isRunning = V.introInProcess && V.G_intro && V.currentScreen == "introScreen";
    if (!processFlags.restoringGame && !isRunning) buildIntro();
    reportPage(page::intro);
}

}  // namespace game
