// The continue hub: the Continue button that eight screens end with, the try-again button beside it, and
// where each of them leads.
#include <algorithm>

#include "engine/dialogs.h"
#include "game/frame/counters.h"
#include "game/frame/current_module.h"
#include "game/frame/developer.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/round/bottom_row.h"
#include "game/round/game_over_panel.h"
#include "game/round/link_icons.h"
#include "game/round/price_badge.h"
#include "game/round/read_answer_button.h"
#include "game/rules/question.h"

namespace game {
namespace {

// Where Continue leads

void continueFromIntro() {
    reportPage(page::introContinued);
    // Set and saved before leaving, so the flag is already stored when the next screen opens.
    G.seenIntro = 1;
    saveGame();
    go2(1, continueAtStartUp);
}

void continueFromTutorial() {
    ++G.shownTutorial;
    saveGame();
    go2(1, chooseQuestionsScreen);
}

void continueConfirmAlert(Group screen) {
    constexpr int sure = 2;
    showNativeAlert({"Continue?",
                     "Continuing is the same as a wrong answer. Are you sure?",
                     {"No", "Yes, I'm sure"},
                     [screen](int button) {
                         // Enabled for either answer: after "No" the player stays here and must be
                         // able to press again.
                         V.continue_B.setEnabled(true);
                         V.continue2_B.setEnabled(true);
                         // The alert can be answered after the screen has gone, and then it must
                         // not lead anywhere.
                         if (button == sure && isInPlace(screen)) go2(1, progressAndRankingScreen);
                     }});
}

void continueFromAnswer(Group screen) {
    // Self-play skips the alert, as nobody is there to answer it.
    if (V.thisAnswerRight == "no" && !isSelfPlaying()) {
        continueConfirmAlert(screen);
    } else {
        go2(1, progressAndRankingScreen);
    }
}

void continueFromProgress(Group screen) {
    const int newLevel = levelEarned(G.numberOfQuestionsAnsweredRight);
    // The order matters: a finished module ends here even if a new level was earned with it. With
    // level 3 held and 4 earned, one life or more leads to the level-up screen, while no lives
    // leads on to the offer of more.
    if (moduleIsFinished()) {
        gameOverPanel(screen);
    } else if (newLevel > G.level && V.level_D && G.lives > 0) {
        go2(1, [newLevel] { levelUpScreen(newLevel); });
    } else {
        go2(1, go2AfterProgressRankingScreen);
    }
}

void continueFromWisdomBreak() {
    tween(V.G_icons, {.time = 500, .alpha = 1});
    addToGold(3);
    tween(V.wisdomBreak_D, {.time = 500, .alpha = 0});
    // The wait of 1100 outlasts both fades of 500.
    go2(1100, [] { achievementsScreen(go2AfterProgressRankingScreen); });
}

void L_continue(Group screen) {
    playClick();
    // The screen is known by comparing its group with those kept in V. A group that matches none
    // of them gets the click sound and goes nowhere.
    if (screen == V.G_intro) {
        continueFromIntro();
    } else if (screen == V.G_tutorial) {
        go2(1, tutorialPane2);
    } else if (screen == V.G_tutorial2) {
        continueFromTutorial();
    } else if (screen == V.G_question || screen == V.G_readBible) {
        continueFromAnswer(screen);
    } else if (screen == V.G_progress) {
        continueFromProgress(screen);
    } else if (screen == V.G_achievements) {
        go2(1, V.go2AfterAchievements);
    } else if (screen == V.G_wisdomBreak) {
        continueFromWisdomBreak();
    }
}

// Trying again

void bringQuestionCounterBackOne() {
    // Takes back what closeQuestion counted: a category counter that went from 5 to 6 is 5 again.
    // The total may fall to 0, but a category's counter stops at 1.
    G.setNumberOfQuestionsAnswered(std::max(0, G.numberOfQuestionsAnswered - 1));
    G.setQuestionCounter(V.spinResult, std::max(1, G.questionCounterPerCategory[V.spinResult] - 1));
}

void L_tryAgain() {
    playClick();
    // Payment comes first. If the gold is refused, the counters, the button and the screen stay as
    // they are.
    if (!addToGold(-V.costToTryAgain)) return;
    bringQuestionCounterBackOne();
    // The button has a group of its own inside V.G_continue, so this takes its circles along and
    // leaves Continue standing.
    V.continue2_B.parent().remove();
    go2(1, questionScreen);
}

bool offersTryAgain(Group screen) {
    if (screen == V.G_readBible) return V.thisAnswerRight == "no";
    return screen == V.G_question && !V.isAnswerRightThisTime;
}

void addTryAgainButton() {
    // V.chosenPowerUp is set when the Bible power-up opened the reader; the player has then not
    // picked an answer yet, which calls for another picture.
    const char* image = V.chosenPowerUp ? "images/nowanswer.png" : "images/continuetryagain.png";
    V.continue2_B = addRowButton(newGroup(V.G_continue), image, RowPlace::leftOfMiddle).image;
    // Shown as a deduction: a cost of 50 reads "-50".
    addPriceBadge(V.continue2_B, std::to_string(-V.costToTryAgain), V.color4a);
    onTap(V.continue2_B, L_tryAgain);
}

// Laying out

bool offersRewardVideo(Group screen) { return screen == V.G_progress && !V.dontShowGoldRewardAdButton; }

// The first match wins. Continue moves right of the middle just when something takes the place
// left of it, so the conditions here must stay the same as those under which
// displayAndManageContinueButton adds those buttons.
RowPlace placeOfContinue(Group screen) {
    const bool hasCertificateButton =
        screen == V.G_achievements && !G.auth_type.empty() && G.certsEarned != noCertificates;
    if (hasCertificateButton) return RowPlace::rightEdge;
    if (screen == V.G_wisdomBreak) return RowPlace::rightMargin;
    return offersTryAgain(screen) || offersRewardVideo(screen) ? RowPlace::rightOfMiddle : RowPlace::middle;
}

bool hasCloseButton(Group screen) {
    return screen != V.G_intro && screen != V.G_tutorial && screen != V.G_readBible &&
           screen != V.G_wisdomBreak;
}

void pressInSelfPlay(Group screen) {
    inSelfPlay(screen == V.G_progress ? 3000 : 1000, V.continue_B, [screen] {
        // A press during a transition is put off by starting the wait again, not dropped, so
        // self-play doesn't stall.
        if (transitionIsRunning()) {
            pressInSelfPlay(screen);
        } else if (screen == V.G_question && V.testAnswer100pctRight && V.thisAnswerRight == "no") {
            openReader();
        } else if (screen == V.G_readBible && V.continue2_B) {
            L_tryAgain();
        } else {
            L_continue(screen);
        }
    });
}

}  // namespace

// Ends the question's countdown display and builds the row for the given group. The old row is
// removed first, so calling this again replaces the buttons instead of stacking them. An empty
// group changes nothing.
void displayAndManageContinueButton(Group group) {
    if (!group) return;
    V.timerCountDownText_D.remove();
    V.G_countDownMeter.remove();

    V.G_continue.remove();
    V.G_continue = newGroup(group);
    V.continue_B = addRowButton(V.G_continue, "images/continue.png", placeOfContinue(group)).image;
    onTap(V.continue_B, [group] { L_continue(group); });

    if (offersTryAgain(group)) addTryAgainButton();
    if (offersRewardVideo(group)) addRewardVideoIcon(V.G_continue);
    if (group == V.G_progress) addLinkIcons(group);
    if (hasCloseButton(group)) showCloseButton(group);
    pressInSelfPlay(group);
}

// Without lives the player gets the offer screen, and no spin follows from here.
void go2AfterProgressRankingScreen() {
    if (G.lives < 1) {
        getMoreLivesAndGold(Shortage::lives);
        return;
    }
    // While this is set, L_countDownMeter takes no units off, so a leftover value would hold the
    // next question's clock.
    V.displayMessageOrShopIsUp = {};
    go2(1, spinScreen);
}

}  // namespace game
