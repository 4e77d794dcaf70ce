// What the screens of a round hand to one another: wheel, question, outcome, continue hub and reader.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/timer.h"
#include "game/state/gamevars.h"
#include "game/state/list.h"

namespace game {

struct SpinState {
    bool spinStatus = false;  // from the start of a spin until free gold allows another
    bool askForRatingNotMoreThanOncePerSession = false;

    // Where it last stopped.
    int spinResult = 0;
    std::string spinResultText;
    engine::Color currentCategoryFill;
};

// The question that is being asked, and where its answer stands.
struct AnswerReference {
    std::string question;
    std::string answerBook;
    int answerBookNumber = 0;
    std::string answerVerse;
};

// What one try of a question leaves for the next.
struct QuestionTries {
    std::string lastQuestion;
    int lastAnswerOrder = 1;
    List<int> panesAnsweredWrong;  // or removed by the bomb
    int costToTryAgain = Economy::resetCostToTryAgain;
    std::string thisAnswerRight;  // "yes" or "no"
};

// Starts anew with every build of the question screen.
struct QuestionBuild {
    int correctAnswer = 0;  // a pane
    List<engine::Text> answers_D;
    List<engine::Object> answerPane_D;

    double countDown = 0;  // in units
    bool countDownActive = false;
    int countDownWarnings = 0;  // how many of the meter's warning colours it has shown
    engine::Object countDownMeter_D;
    engine::Group G_countDownMeter;  // the meter with its borders
    engine::Text timerCountDownText_D;

    engine::Group G_powerUpIcons;
    List<engine::Object> iconObjs;
    List<engine::Object> powerUpWhiteCircles_TD;  // empty until the countdown is under way
    engine::Timer boltBusy;

    bool isAnswerRightThisTime = false;  // despite its name, set by every answer; not by a time-out
    bool chosenPowerUp = false;          // the player asked for the Bible instead of answering

    bool questionIsOpen() const { return !isAnswerRightThisTime && countDown > 0; }
};

struct ContinueControls {
    engine::Group G_continue;
    engine::Object continue_B;
    engine::Object continue2_B;        // try again
    engine::Object hilightTryAgain_D;  // read the answer
};

struct RoundState : SpinState, AnswerReference, QuestionTries, QuestionBuild, ContinueControls {
    // The get-more screen's group until an offer is chosen, so that the pause it causes cannot outlast it.
    engine::Object displayMessageOrShopIsUp;
    int numberOfLivesReceivedForTradingGold = 0;
    int numberOfGoldTradedForLives = 0;

    std::string verseTextToShare;
};

struct RoundFlags {
    bool alreadyRecordedSession = false;
};

}  // namespace game
