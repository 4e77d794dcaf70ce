// Earning certificates: one for each category whose questions are used up, and a sixth for all five.
#pragma once

#include "game/state/savedgame.h"

namespace game {

inline constexpr int moduleCertificate = 6;

// Turns the letter of a used-up category (1 to 5) to "Y" and queues its celebrations. True when it is new.
[[nodiscard]] bool awardCategoryCertificate(SavedRecord& record, int category, int questionCount);

// For a module that has just been finished: its accuracy, with the score, becomes the best if it is higher.
void raiseBestFinished(SavedRecord& record);

}  // namespace game
