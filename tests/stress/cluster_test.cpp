// Two game servers on a cluster of three MariaDB nodes, with players saving through both while a node dies.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <thread>

#include "protocol/statement.h"
#include "stress/stress.h"
#include "support/galera_cluster.h"
#include "support/saving_players.h"

namespace {

using Save = support::SavingPlayers::Save;

// From the death of a node until the cluster has given it up and each server has found another.
constexpr double secondsToRecover = 6;

// Just after a node's death a survivor may still be applying the others' writes, and a read that waits
// for them gives up after a few seconds with a lock-wait time-out. The check asks again, for a while.
template <typename Check>
auto patiently(const Check& check) {
    for (int attempt = 1;; ++attempt) {
        try {
            return check();
        } catch (const server::DatabaseError& error) {
            if (attempt == 10 || std::string_view(error.what()) != "MariaDB: error 1205") throw;
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
}

std::string rowsOf(server::Connection& node, const std::string& query) {
    std::string text;
    for (const protocol::Row& row : node.run(query).rows) {
        for (const auto& value : row) text += value.value_or("NULL") + " ";
        text += "\n";
    }
    return text;
}

TEST(Cluster, NoConfirmedSaveIsLostWhenANodeDiesUnderLoad) {
    support::GaleraCluster cluster(3);
    const std::vector<server::MariaDbAccount> nodes = cluster.newDatabase();
    // Each server knows every node, and begins with one of its own.
    const support::ServerProcess first({}, {nodes[0], nodes[1], nodes[2]});
    const support::ServerProcess second({}, {nodes[1], nodes[2], nodes[0]});
    support::SavingPlayers players({&first, &second}, {.connections = 64, .sharedPlayers = 16});

    const std::chrono::seconds time(stress::scaled(20));
    const double killedAt = static_cast<double>(time.count()) / 2;
    const long conflictsBefore = cluster.conflicts();
    players.run(time, [&] { cluster.kill(0); });

    const std::vector<Save>& saves = players.saves();
    const auto failedIn = [&](double from, double to) {
        return std::ranges::count_if(saves, [&](const Save& save) {
            return !save.confirmed && save.startSeconds >= from && save.startSeconds < to;
        });
    };
    const auto confirmedAfter = [&](double from) {
        return std::ranges::count_if(
            saves, [&](const Save& save) { return save.confirmed && save.startSeconds >= from; });
    };
    // The servers met the cluster's conflicts, and tried again rather than fail a save.
    const long conflictsAfter = patiently([&] { return cluster.conflicts(); });
    EXPECT_GT(conflictsAfter, conflictsBefore);
    EXPECT_EQ(failedIn(0, killedAt - 1), 0) << first.log() << second.log();
    // Only a save in flight, or one sent before the cluster gave the node up, may fail; the rest go on.
    EXPECT_EQ(failedIn(killedAt + secondsToRecover, 1e9), 0);
    // How many depends on the machine and the build; a slow one under the sanitizers still saves hundreds.
    EXPECT_GT(confirmedAfter(killedAt + secondsToRecover), 100);

    const std::string ranking =
        fmt::format("SELECT id, `rank` FROM {} ORDER BY `rank`", protocol::rankingTable(1));
    const auto survivor = cluster.connectTo(1, nodes[1]);
    const auto other = cluster.connectTo(2, nodes[2]);
    const auto rowsOn = [&](server::Connection& node, const std::string& query) {
        return patiently([&] { return rowsOf(node, query); });
    };
    EXPECT_EQ(patiently([&] { return players.lostSaves(*survivor); }), 0);
    EXPECT_EQ(patiently([&] { return players.lostSaves(*other); }), 0);
    EXPECT_EQ(rowsOn(*survivor, ranking), rowsOn(*other, ranking));
    EXPECT_EQ(std::ranges::count(rowsOn(*survivor, ranking), '\n'), 64 + 16);
    const std::string records = "SELECT id, score, gValues FROM players ORDER BY id";
    EXPECT_EQ(rowsOn(*survivor, records), rowsOn(*other, records));

    const auto failed = std::ranges::count_if(saves, [](const Save& save) { return !save.confirmed; });
    std::cout << fmt::format("{} saves, {} failed, in {} s; {} conflicts\n", saves.size(), failed,
                             time.count(), conflictsAfter - conflictsBefore);
}

}  // namespace
