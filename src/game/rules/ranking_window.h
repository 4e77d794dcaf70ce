// Choosing, from the ranks that the server sends, the few that the progress screen has room for. Rows are
// counted as in the reply, where row 1 is the header.
#pragma once

#include <optional>

#include "game/state/online_state.h"
#include "game/state/savedgame.h"
#include "protocol/reply.h"

namespace game {

inline constexpr int firstRecordRow = 2;

// The last row that is this player's.
std::optional<int> findOwnRow(const protocol::Rows& rows, const SavedRecord& player);

// So that the player's row is the last but one, when there are enough above it.
int firstRowOfWindow(std::optional<int> ownRow, int rowsThatFit);

// Adds nothing for a row that is missing or cannot be shown, or whose rank is listed already.
void addToRankingList(RankingTable& list, const protocol::Rows& rows, int rowNumber);

}  // namespace game
