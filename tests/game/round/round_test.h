// Short ways to put a player before a question and to answer it.
#pragma once

#include "game/frame/counters.h"
#include "support/game_test.h"

namespace game {

class RoundTest : public GameTest {
protected:
    static constexpr int slot = 2;
    static constexpr double untilCountDownStarts = 1000;

    // As if the wheel had stopped on the first category. Returns when the screen has arrived.
    void ask() {
        V.spinResult = slot;
        V.spinResultText = V.spinner[slot] + " #" + std::to_string(G.questionCounterPerCategory[slot]);
        V.currentCategoryFill = V.colorsInWheel[slot];
        V.panesAnsweredWrong.clear();
        questionScreen();
        wait(V.transitionTime + 1);
    }

    void launchToQuestion(const std::function<void(SavedRecord&)>& prepare = {}) {
        launchToTitle(prepare);
        ask();
    }

    static Question& firstQuestion() { return V.questions[slot][1]; }

    // Only the last question of the first category is still to be answered.
    static void leaveOneQuestion() {
        for (int other = firstCategorySlot; other <= wheelSlotCount; ++other)
            G.setQuestionCounter(other, V.questions[other].size() + (other == slot ? 0 : 1));
        G.setNumberOfQuestionsAnswered(V.totalNumberOfQuestions - 1);
        G.setNumberOfQuestionsAnsweredRight(V.totalNumberOfQuestions - 1);
    }

    void tapPane(int pane) { driver->tap(V.answerPane_D[pane].screenBounds().center()); }
    void answerRight() { tapPane(V.correctAnswer); }
    void answerWrong() {
        int pane = 1;
        while (pane == V.correctAnswer || V.panesAnsweredWrong.contains(pane)) ++pane;
        tapPane(pane);
    }

    void readAnswer() {
        wait(600);
        tapText("Read Answer in Bible");
        waitForScreen("readBibleScreen");
    }

    void waitForTimeOut() {
        while (V.questionIsOpen()) wait(100);
        wait(600);
    }

    void openWheel() {
        V.currentScreen = "achievementsScreen";
        spinScreen();
        wait(V.transitionTime + 1);
    }
};

}  // namespace game
