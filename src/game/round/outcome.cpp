/*
 * Carries a question from its one answer, or the end of its time, to the point where Continue
 * appears. Both ways in close the question, settle lives or points, clear away the panes and then
 * record the result. That order counts, because the accuracy and the finish of the module are
 * worked out from counters raised earlier. A right answer turns the units left on the clock into
 * points before Continue is offered, a wrong one costs a life, and the Bible power-up opens the
 * reader without taking a life.
 */
#include "game/round/outcome.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/frame/counters.h"
#include "game/frame/current_module.h"
#include "game/frame/effects.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/round/countdown.h"
#include "game/round/power_ups.h"
#include "game/round/read_answer_button.h"
#include "game/rules/certificate_letters.h"
#include "game/rules/percent.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr double countDownSpent = -1000;
constexpr double paneMoveTime = 500;

// The panes

void markChosenPane(int chosen, Color fill) {
    // Covers the answers and the show-me pane. With noPane no number matches, so all of them are
    // hidden.
    for (int pane = 1; pane <= showMePane; ++pane) {
        if (pane == chosen) {
            TextButton{V.answerPane_D[pane], V.answers_D[pane]}.paint(fill);
        } else {
            // A fade still running would go on changing the alpha after it is set here.
            cancelTweens(V.answerPane_D[pane]);
            V.answerPane_D[pane].setAlpha(0);
            V.answers_D[pane].setFill(white);
        }
    }
    V.answers_D[showMePane].setAlpha(0);
}

void showRightAnswerOnQuestionScreen(int pane) {
    V.currentScreen = "showRightAnswerOnQuestionScreen";
    markChosenPane(pane, {0, 0.5, 0});
}

void showWrongAnswerOnQuestionScreen(int pane) {
    V.currentScreen = "showWrongAnswerOnQuestionScreen";
    markChosenPane(pane, {1, 0, 0});
    // The Bible power-up picks no pane, so it adds no wrong answer and leaves the price of trying
    // again alone.
    if (pane == noPane) return;
    V.panesAnsweredWrong.add(pane);
    // The pane is added first, so the price already counts this mistake.
    V.costToTryAgain = tryAgainPrice(V.panesAnsweredWrong.size());
}

void L_tryAgainOnQuestionScreen(int chosen) {
    for (int pane = 1; pane <= showMePane; ++pane) {
        if (pane != chosen) fadePaneOut(pane, paneMoveTime);
    }
    // After a timeout or the Bible power-up all panes fade, and there is none to move up.
    if (chosen == noPane) return;

    V.answerPane_D[chosen].setEnabled(false);
    // Pane and text move by the same distance, to the first pane's place: from a top of 500 to one
    // of 300, both rise 200.
    const double rise = V.answerPane_D[chosen].top() - V.answerPane_D[1].top();
    for (const Object part : {V.answerPane_D[chosen], Object(V.answers_D[chosen])})
        tween(part, {.time = paneMoveTime, .easing = Easing::outCubic, .y = part.y() - rise});
    displayReadAnswerInBibleButton(V.G_question, powerUpRowTop() - 0.025 * V.H, chosen != V.correctAnswer);
}

// The record

void closeQuestion() {
    // Stops the tick chain at its next turn, so the time can't also run out on an answered
    // question.
    V.countDownActive = false;
    G.setNumberOfQuestionsAnswered(G.numberOfQuestionsAnswered + 1);
    G.setQuestionCounter(V.spinResult, G.questionCounterPerCategory[V.spinResult] + 1);
    tween(V.G_powerUpIcons, {.time = 300, .alpha = 0});
}

void recordOutcome() {
    // Needs both counters up to date: the 7th right answer out of 10 questions must be reckoned as
    // 7 of 10, not 7 of 9.
    G.setAccuracy(percentOf(G.numberOfQuestionsAnsweredRight, G.numberOfQuestionsAnswered));
    const bool isNewCertificate =
        awardCategoryCertificate(G, V.spinResult - 1, V.questions[V.spinResult].size());
    saveGame();
    // A replay, or a second try of the last question, finishes the module without a new certificate.
    if (moduleIsFinished()) recordModuleFinish(isNewCertificate);
    sendCommand(Command::updateGvaluesEarnedOrPurchased, 3000);
    zprint('g', V.spinResultText + " answered right: " + V.thisAnswerRight);
}

// The three ends

void offerContinue(Group screen) {
    // The check is made when the step runs, since the player may have left the screen by then.
    go2(1, [screen] {
        if (isInPlace(screen)) displayAndManageContinueButton(screen);
    });
}

// On free timers: the points are the player's even if the screen goes.
void L_addRemainingCountDownToScore(Group screen, int step) {
    if (!V.timerCountDownText_D.text().empty())
        showSeconds(std::min(10, static_cast<int>(std::floor(V.countDown / 100)) + 1));

    if (V.countDown <= 0) {
        V.countDown = countDownSpent;
        saveGame();
        sendCommand(Command::updateGvaluesEarnedOrPurchased);
        offerContinue(screen);
        return;
    }
    // Each pass takes step units and gives a fixed number of points, so a larger step means fewer
    // points. From 250 units, a step of 10 gives 25 passes and a step of 25 gives 10. A last,
    // partial step still earns its points in full.
    V.countDown -= step;
    redrawMeter();
    for (int point = 0; point < pointsPerCountUpStep; ++point) addOneToScore();
    after(14, [screen, step] { L_addRemainingCountDownToScore(screen, step); });
}

void celebrate() {
    do10Fireworks();
    // Still full means answered before the first tick, which comes a second after the start.
    if (V.countDown == fullCountDown) {
        playSound(V.s_crowdscream);
    } else {
        playSound(randomInt(1, 2) == 1 ? V.s_crowd1 : V.s_crowd2);
    }
    playSound(V.s_orchestraHit);
    playMusic(V.answeredRightMusic, onceAfterFadeOut);
    after(7000, V.G_question, [] {
        // By now the reader may be open over the question, and then its music is left alone.
        if (!V.G_readBible) playMusic(V.progressScreenMusic, loopedWithCrossFade);
    });
}

void rewardRightAnswer() {
    // Must see the count before it is capped below, or a clock lifted above full by extra time
    // would also pass for an untouched one.
    celebrate();
    V.countDownMeter_D.setFill(V.currentCategoryFill);
    V.countDown = std::min(V.countDown, fullCountDown);
    L_addRemainingCountDownToScore(V.G_question, countUpStep(V.panesAnsweredWrong.size()));
    // Raised before recordOutcome reckons the accuracy, although the points are still being
    // counted up on timers.
    G.setNumberOfQuestionsAnsweredRight(G.numberOfQuestionsAnsweredRight + 1);
}

void loseLife() {
    addToLives(-1);
    playSound(V.s_woosh);
    playMusic(V.answeredWrongMusic, onceAfterFadeOut);
    playMusic(V.progressScreenMusic, loopedWithCrossFade);
    offerContinue(V.G_question);
}

void L_doBible() {
    V.chosenPowerUp = true;
    playClick();
    openReader();
}

}  // namespace

// The way in for a tapped pane and for two power-ups: the bolt passes the right pane, the Bible
// passes noPane. The show-me pane is never the right one, so it costs a life like any wrong
// answer.
void L_questionAnswered(int pane) {
    if (!V.questionIsOpen()) return;
    closeQuestion();
    V.isAnswerRightThisTime = true;
    V.thisAnswerRight = pane == V.correctAnswer ? "yes" : "no";

    if (pane == V.correctAnswer) {
        showRightAnswerOnQuestionScreen(pane);
        rewardRightAnswer();
    } else {
        showWrongAnswerOnQuestionScreen(pane);
        // Only the Bible power-up gets here with noPane, as a timeout has its own path.
        pane == noPane ? L_doBible() : loseLife();
    }
    L_tryAgainOnQuestionScreen(pane);
    recordOutcome();
}

void timeOut() {
    // Set below zero so that nothing is left over to be counted as time.
    V.countDown = countDownSpent;
    closeQuestion();
    V.thisAnswerRight = "no";
    loseLife();
    L_tryAgainOnQuestionScreen(noPane);
    recordOutcome();
}

void fadePaneOut(int pane, double time) {
    // Touches stop at once, while the pane is still visible, so a fading pane can't be chosen.
    V.answerPane_D[pane].setEnabled(false);
    for (const Object part : {V.answerPane_D[pane], Object(V.answers_D[pane])}) {
        cancelTweens(part);
        tween(part, {.time = time, .alpha = 0});
    }
}

}  // namespace game
