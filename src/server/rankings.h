// The worldwide ranking of each question module.
//
// The table `standings` holds a row for each player in each module, under a sort key that puts the module's
// best player first, with a copy of what the ranking shows of that player. It changes together with the
// player's record, so the order is always current and a window is one short run of neighbouring rows,
// however many players there are.
//
// Only the rank numbers need counting. To keep that short, a background thread notes every 500th key, and a
// request counts on from the nearest such milestone. When a player passes a milestone, the numbers behind it
// are off by one until the thread's next round.
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/statement.h"
#include "server/secrets.h"
#include "server/storage/database.h"

namespace server {

struct Standing {
    int module = 1;
    std::int64_t level = 0;
    std::int64_t accuracyInTenths = 0;
    std::int64_t score = 0;
};

// From the JSON text of a whole record: one for each module in which a registered player has answered.
std::vector<Standing> standingsOf(std::string_view wholeRecord);

std::string sortKey(PlayerId player, const Standing& standing);

// Replaces all of a player's standings.
void storeStandings(Connection& connection, PlayerId player, const std::vector<Standing>& standings);

// After an update of the player's row that leaves the standings where they are.
void copyToStandings(Connection& connection, PlayerId player,
                     const std::vector<protocol::Assignment>& changes);

class Rankings {
public:
    explicit Rankings(Database& database);

    // Both answer records of protocol::rankingColumns. What finds a row or names a person is null in all
    // but the asker's own. A player who is not ranked has an empty window.
    protocol::Rows top(int module);
    protocol::Rows window(int module, PlayerId asker);

private:
    struct Milestone {
        std::string key;
        std::int64_t rank;
    };

    Milestone milestoneAtOrBefore(int module, const std::string& key);
    void refreshUntilStopped(const std::stop_token& stop);
    void refreshMilestones(int module, const std::stop_token& stop);

    Database& database_;
    std::mutex mutex_;
    std::array<std::vector<std::string>, protocol::moduleCount> milestoneKeys_;
    std::jthread refresher_;
};

}  // namespace server
