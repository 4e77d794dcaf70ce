// The parts of V and of processFlags that round/ keeps.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/tween.h"
#include "game/state/list.h"

namespace game {

// The question that is being asked, and where its answer stands.
struct AnswerReference {
    std::string question;
    std::string answerBook;
    int answerBookNumber = 0;
    std::string answerVerse;
};

struct ContinueControls {
    engine::Object continue_B;
    engine::Object continue2_B;        // try again
    engine::Object hilightTryAgain_D;  // read the answer
};

struct RoundState : AnswerReference, ContinueControls {
    List<engine::Object> answerPane_D;
    bool countDownActive = false;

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
