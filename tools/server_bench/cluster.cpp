#include "server_bench/cluster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "server_bench/population.h"
#include "support/galera_cluster.h"
#include "support/saving_players.h"

namespace bench {
namespace {

using Save = support::SavingPlayers::Save;
constexpr std::chrono::seconds shortestRun{20};

double rounded(double number) { return std::round(number * 1000) / 1000; }

Figures figuresOf(const std::vector<Save>& saves, std::chrono::seconds time) {
    std::vector<double> times;
    for (const Save& save : saves) times.push_back(save.milliseconds);
    std::ranges::sort(times);
    double load = 0;
    getloadavg(&load, 1);
    return {{"requests", times.size()},
            {"failed", std::ranges::count_if(saves, [](const Save& save) { return !save.confirmed; })},
            {"perSecond", std::lround(static_cast<double>(times.size()) / static_cast<double>(time.count()))},
            {"medianMs", rounded(times.at(times.size() / 2))},
            {"p99Ms", rounded(times.at(times.size() * 99 / 100))},
            {"maxMs", rounded(times.back())},
            {"load", rounded(load)}};
}

}  // namespace

Figures clusterUpdates(std::chrono::seconds time) {
    time = std::max(time, shortestRun);
    support::GaleraCluster cluster(3, {"--innodb-buffer-pool-size=256M"});
    const std::vector<server::MariaDbAccount> nodes = cluster.newDatabase();
    const support::ServerProcess first({}, {nodes[0], nodes[1], nodes[2]});
    const support::ServerProcess second({}, {nodes[1], nodes[2], nodes[0]});
    support::SavingPlayers players({&first, &second}, {.connections = 64, .recordBytes = recordBytes});

    long conflicts = cluster.conflicts();
    players.run(time);
    Figures figures = {{"updates", figuresOf(players.saves(), time)}};
    figures["updates"]["conflicts"] = cluster.conflicts() - conflicts;

    conflicts = cluster.conflicts();
    const double killedAt = static_cast<double>(time.count()) / 2;
    players.run(time, [&] { cluster.kill(0); });
    Figures& throughKill = figures["throughANodesKill"] = figuresOf(players.saves(), time);
    throughKill["conflicts"] = cluster.conflicts() - conflicts;
    double lastFailure = killedAt;
    for (const Save& save : players.saves())
        if (!save.confirmed) lastFailure = std::max(lastFailure, save.startSeconds);
    throughKill["lastFailureAfterKillSeconds"] = rounded(lastFailure - killedAt);
    throughKill["confirmedLost"] = players.lostSaves(*cluster.connectTo(1, nodes[1])) +
                                   players.lostSaves(*cluster.connectTo(2, nodes[2]));
    return figures;
}

}  // namespace bench
