// The parts of V and of processFlags that online/ keeps for the game server: requests, rankings and restores.
#pragma once

#include <string>

#include "engine/display.h"
#include "game/state/accounts_state.h"
#include "game/state/list.h"

namespace game {

// One row of the worldwide ranking, as the server wrote it.
struct RankingRow {
    std::string rank;
    std::string level;
    std::string accuracy;
    std::string nickName;
    std::string location;
    std::string facebook_ID;  // "0" for none
    std::string score;
};

using RankingTable = List<RankingRow>;

enum class RankingFlag { unset, preparingforbusy, busy };

struct Rankings {
    static constexpr int maxDBqueriesForRankings = 10;

    RankingTable DB_rankList;
    RankingFlag gettingRanking = RankingFlag::unset;
    int receivedRankPlayersAndGetRange = 0;  // empty window replies in a row
};

struct OnlineState : Rankings, AccountsState {
    bool noDBrecordYet = false;  // this start is creating the player's row
};

struct OnlineFlags : AccountsFlags {
    bool triedToGetDB_id = false;
    bool restoringGame = false;
    bool startOver = false;
};

}  // namespace game
