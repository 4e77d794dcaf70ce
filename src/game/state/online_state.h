// The parts of V and of processFlags that online/ keeps for the game server: requests, rankings and restores.
#pragma once

#include <optional>
#include <string>

#include "engine/display.h"
#include "engine/timer.h"
#include "game/state/accounts_state.h"
#include "game/state/list.h"
#include "game/state/server_command.h"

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
    int receivedRankPlayersAndGetRange = 0;  // empty ranking replies in a row
    std::string questionModuleAtRankingRequest;
    engine::Timer topPlayerRetry;
};

struct RestoreOverlay {
    std::string pauseMessage = "Restoring Game";
    int accessDBcounter = 0;  // commands asked for since the message was set
    engine::Text pause_D;
};

// What the server holds for a player; empty texts and 0 for what it lacks.
struct Gift {
    std::string message;
    int gold = 0;
    int lives = 0;
    std::string modules;  // names, separated by "," or "&"
    std::string link;

    bool operator==(const Gift&) const = default;
};

struct OnlineState : Rankings, RestoreOverlay, AccountsState {
    bool hasSentCommand = false;
    std::optional<ServerCommandRecord> lastParams;  // the last request let through, at this clock time
    double lastTimeAccessedDatabase = 0;
    bool noDBrecordYet = false;      // this start is creating the player's row
    bool noPromptToRestore = false;  // despite its name, set once the prompt has been started
};

struct GiftFlags {
    bool giftAlertIsUp = false;
    int giftsCleared = 0;
};

struct OnlineFlags : GiftFlags, AccountsFlags {
    int accountsDeleted = 0;  // tells the requests of a deleted record from those of the new one
    bool triedToGetDB_id = false;
    bool query2alreadySent = false;  // the row's creation has been sent, and not refused
    bool writeOverDeviceID = false;
    bool askedToRestore = false;
    bool restoringGame = false;
    bool startOver = false;
};

}  // namespace game
