// Where the wheel may stop, and which request a player meets on arriving at it.
#pragma once

#include <cstdint>

#include "game/state/savedgame.h"

namespace game {

// The wheel slots that the next spin may land on: the categories that have not run ahead of the others, with
// free gold in place of the last when it is due. Empty when no question is left.
Numbers getCategoryListAvailableForThisSpin(const SavedRecord& record, const Numbers& questionCounts);

// A spin stops at one of this many places, all well inside its segment.
inline constexpr int stopsPerSegment = 30;
constexpr double endingRotation(int slot, int stop) { return 60 * slot + 15 + stop; }

bool ratingRequestIsDue(const SavedRecord& record);
bool shareRequestIsDue(const SavedRecord& record, std::int64_t nowInSeconds);

// One share, and another for every four levels of the module.
bool shareTargetIsMet(const SavedRecord& record);

}  // namespace game
