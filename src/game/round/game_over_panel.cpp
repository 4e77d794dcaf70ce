/*
 * Turns the progress screen into the end of a module. The final figures are settled first, since
 * one choice quotes the best accuracy. Then the title rises from below, and two choices wait above
 * the screen until choicesDelay has passed. They are stacked from the bottom up, each placed by
 * the top of the one under it, and the ranking table is shortened to end above them. Taking a
 * choice removes the progress screen, while the achievements button leads back to it.
 */
#include "game/round/game_over_panel.h"

#include "game/frame/current_module.h"
#include "game/frame/effects.h"
#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/round/bottom_row.h"
#include "game/rules/certificate_letters.h"
#include "game/rules/percent.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr double choicesDelay = 5000;

void raiseGameOverTitle() {
    const Text title = V.progressTitle_D;
    title.setText("Game Over!");
    title.setCenterX(V.MW);
    title.toFront();
    // The title's place is noted before it is moved below the screen, and the tween brings it back
    // there.
    const double place = title.y();
    title.setTop(V.H);
    tween(title, {.time = 10000, .easing = Easing::outCubic, .y = place});
}

void cheer(Sound crowd) {
    playSound(crowd);
    do10Fireworks();
}

// Waits above the screen, and then comes down until its lower edge is at `bottom`. Returns where its top will
// be.
double addChoice(Group screen, const std::string& text, double bottom, const Action& next) {
    const Group holder = newGroup(screen);
    const TextStyle style = wrapped(textStyle(bodyFont, 0.8 * V.mainFontSize), 0.85 * V.W);
    // The pane is fitted around the text, so its height follows from how the text wraps.
    const Object pane = addPaneBehind(addCenteredText(holder, text, style, 0), 0.9 * V.W, 0.015 * V.H).pane;
    holder.setBottom(-0.02 * V.H);
    // The pane's place inside the holder is subtracted, since it is the holder that moves: a pane
    // ending at 120 that should end at 700 needs the holder at 580.
    tween(holder,
          {.delay = choicesDelay, .time = 2000, .easing = Easing::outCubic, .y = bottom - pane.bottom()});

    const auto choose = [screen, next](const Touch&) {
        playClick();
        // Everything of the progress screen goes before the next one is asked for, the background
        // and icons by separate calls because they are not removed with its group.
        screen.remove();
        V.background_D.remove();
        hideIcons();
        go2(1, next);
    };
    fw_buttonTouch(pane, choose, ButtonKind::touchDown);
    // Worked out from the final place, not read from the holder, which is still above the screen.
    return bottom - pane.height();
}

void addAchievementsButton(Group screen) {
    const Group holder = newGroup(screen);
    const Text label = newText(holder, "Achievements", textStyle(bodyFont, 0.8 * V.mainFontSize, yellow));
    label.setCenter(continueButtonPlace().center());
    const Object frame = addPane(holder, label.frame().grown(0.04 * V.W, 0.006 * V.H), black.withAlpha(0.45));
    frame.setStrokeColor(yellow);
    label.toFront();

    holder.setTop(1.25 * V.H);
    // The contents were laid out where they should end up, so moving the holder back to 0 puts
    // them there.
    tween(holder, {.time = 2000, .easing = Easing::outCubic, .y = 0});
    onTap(frame, [frame] {
        playClick();
        go2(1, [] { achievementsScreen(progressAndRankingScreen); });
        // Unlike the choices, this leaves the panel standing, so the button must work again.
        frame.setEnabled(true);
    });
}

}  // namespace

void gameOverPanel(Group progressScreen) {
    zprint('Q', "game over");
    G.setAccuracy(percentOf(G.numberOfQuestionsAnsweredRight, G.numberOfQuestionsAnswered));
    // Has to come after the accuracy is set and before the text below reads
    // G.bestFinishedAccuracy.
    raiseBestFinished(G);

    V.G_continue.remove();
    raiseGameOverTitle();

    // Laid first, as its top decides how low the play-again choice may come. If that top is 600
    // and V.H is 800, the upper choice ends at 584.
    const double newModuleTop =
        addChoice(progressScreen, "Play a New Questions Module", topOfBottomRow(), chooseQuestionsScreen);
    const std::string playAgain = "Play from the Start Again and Try to Beat Your Best Accuracy of " +
                                  percentText(G.bestFinishedAccuracy) + "!";
    const double panelTop = addChoice(progressScreen, playAgain, newModuleTop - 0.02 * V.H, startGameOver);
    // The table is cut when the choices start to come down, and keeps its full length until then.
    after(choicesDelay, progressScreen, [panelTop] { endRankingTableAbove(panelTop); });
    addAchievementsButton(progressScreen);

    cheer(V.s_crowd1);
    go2(1700, [] { cheer(V.s_crowd2); });
    go2(3650, [] { cheer(V.s_crowdscream); });
}

}  // namespace game
