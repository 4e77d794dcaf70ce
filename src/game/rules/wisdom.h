// The wisdom break: when it comes, which passage of the daily list it shows, and how that is cited.
#pragma once

#include <string>
#include <string_view>

#include "game/state/rewards_state.h"

namespace game {

// At every third level of a module, once more than six levels have been reached over all modules.
bool wisdomBreakIsDue(int rightAnswers, int totalLevels);

// A JSON list of [book, [[chapter, verse], ...]]. Entries of another shape are left out.
List<WisdomPassage> decodeWisdomList(std::string_view json);

// Counted from 1. Starts again after a year's worth, or at the end of a shorter list.
int nextWisdomEntry(int lastShown, int listLength);

// "3:16"
std::string verseText(WisdomPassage::Verse verse);
// "3:16", "3:5-6" or "1:31-2:1": from the first verse to the last, whatever lies between.
std::string verseRangeText(const WisdomPassage& passage);

}  // namespace game
