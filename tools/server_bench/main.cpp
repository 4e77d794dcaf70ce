// Measures the real game server on loopback, with SQLite and with MariaDB, and prints the figures as JSON.

#include <CLI/CLI.hpp>
#include <deque>
#include <iostream>

#include "server_bench/cluster.h"
#include "server_bench/measurements.h"
#include "server_bench/population.h"
#include "server_bench/siege.h"
#include "support/mariadb_process.h"

namespace {

using bench::Figures;
using support::ServerProcess;

constexpr int fewPlayers = 1000;
constexpr int somePlayers = 10'000;

struct Options {
    int manyPlayers = 1'000'000;
    int seconds = 5;
    int siegeSeconds = 60;
    std::string only;
};

// A database with that many players, and its servers: one for SQLite, two for MariaDB.
class Site {
public:
    Site(support::MariaDbProcess* mariaDb, int players) : players_(players) {
        const auto account = mariaDb ? std::optional(mariaDb->newDatabase()) : std::nullopt;
        servers_.emplace_back(std::vector<std::string>{}, account).stop();
        bench::addPlayers(*first().connectToDatabase(), players);
        sync();  // or the first measurement would wait for the disk to take all that
        servers_.front().start();
        if (account) servers_.emplace_back(std::vector<std::string>{}, account);
    }

    const ServerProcess& first() const { return servers_.front(); }

    Figures measure(std::chrono::seconds time) const {
        const ServerProcess& last = servers_.back();
        Figures figures = {{"players", players_},
                           {"newScore", bench::newScore(first(), last)},
                           {"bareSqliteCommits", bench::bareSqliteCommits(time)},
                           {"updates", bench::wholeRecordUpdates({&first()}, players_, time)}};
        if (servers_.size() > 1) {
            figures["updatesWithTwoServers"] = bench::wholeRecordUpdates({&first(), &last}, players_, time);
        }
        figures["peakResidentMB"] = bench::peakResidentMegabytes(first());
        return figures;
    }

private:
    int players_;
    std::deque<ServerProcess> servers_;
};

Figures measureOn(support::MariaDbProcess* mariaDb, const Options& options) {
    const std::chrono::seconds time(options.seconds);
    Figures figures = {{"some", Site(mariaDb, somePlayers).measure(time)}};

    const Site many(mariaDb, options.manyPlayers);
    figures["many"] = many.measure(time);
    const Site few(mariaDb, fewPlayers);
    figures["windows"] =
        bench::rankingWindows(few.first(), fewPlayers, many.first(), options.manyPlayers, time);
    figures["many"]["peakResidentMB"] = bench::peakResidentMegabytes(many.first());
    return figures;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Measures the game server and prints the figures as JSON", "sarelune-server-bench");
    app.add_option("--players", options.manyPlayers, "Size of the largest database; each takes 5 KB of disk")
        ->check(CLI::Range(fewPlayers, 100'000'000))
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "Length of each measurement")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--only", options.only,
                   "Measure one database, only the cluster, or the server under siege")
        ->check(CLI::IsMember({"sqlite", "mariadb", "cluster", "siege"}));
    app.add_option("--siege-seconds", options.siegeSeconds, "How long the siege lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    Figures figures;
    if (options.only == "siege") {
        figures = bench::measureSiege(std::chrono::seconds(options.siegeSeconds),
                                      std::chrono::seconds(options.seconds));
        std::cout << figures.dump(2) << '\n';
        return 0;
    }
    if (options.only.empty() || options.only == "sqlite") figures["sqlite"] = measureOn(nullptr, options);
    if (options.only.empty() || options.only == "cluster")
        figures["cluster"] = bench::clusterUpdates(std::chrono::seconds(options.seconds));
    if (options.only.empty() || options.only == "mariadb") {
        support::MariaDbProcess mariaDb({"--innodb-buffer-pool-size=1G", "--innodb-log-file-size=1G"});
        figures["mariadb"] = measureOn(&mariaDb, options);
    }
    std::cout << figures.dump(2) << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sarelune-server-bench: " << error.what() << '\n';
    return 1;
}
