#include "server_bench/measurements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <random>
#include <thread>

#include "server/files.h"
#include "server_bench/population.h"
#include "support/script_client.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using protocol::getDBfieldResponse;
using support::ScriptClient;
using support::ServerProcess;
using Milliseconds = std::vector<double>;
namespace sample = support::sample;

constexpr int connections = 64;
constexpr int playersPerConnection = 15;

double rounded(double number) { return std::round(number * 1000) / 1000; }

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The number of runnable processes over the last minute, this benchmark's included.
double machineLoad() {
    double load = 0;
    getloadavg(&load, 1);
    return rounded(load);
}

Figures latencies(Milliseconds times) {
    std::ranges::sort(times);
    return {{"requests", times.size()},
            {"medianMs", rounded(times.at(times.size() / 2))},
            {"p99Ms", rounded(times.at(times.size() * 99 / 100))},
            {"maxMs", rounded(times.back())}};
}

double timedRequest(ScriptClient& client, const std::string& url, std::size_t leastRows) {
    const Clock::time_point start = Clock::now();
    const std::string body = client.get(url).body;
    const double time = millisecondsSince(start);

    const auto reply = protocol::decodeReply(body);
    if (!reply || !reply->rows || reply->rows->size() < leastRows)
        throw std::runtime_error("a request failed: " + body);
    return time;
}

// Two scores for each player, so that every update changes the record and moves the player.
std::vector<std::string> updateUrls(const ScriptClient& client, int connection, int players) {
    std::vector<std::string> urls;
    for (const int gain : {1000, 2000}) {
        for (int index = 0; index < playersPerConnection; ++index) {
            const int player = (connection * playersPerConnection + index) % players;
            sample::Record record = recordOf(player);
            record.score += gain;
            urls.push_back(client.urlFor(toSql(sample::wholeRecord(idOf(player), record))));
        }
    }
    return urls;
}

// The rank of the first row in a player's window.
long firstRankAround(ScriptClient& client, const std::string& id) {
    return std::stol(getDBfieldResponse("rank", client.send(protocol::rankWindow(1, id)).rows).value());
}

double millisecondsUntil(Clock::time_point start, const std::function<bool()>& condition) {
    if (!support::eventually(condition, std::chrono::seconds(120)))
        throw std::runtime_error("a rank never showed");
    return rounded(millisecondsSince(start));
}

}  // namespace

Figures bareSqliteCommits(std::chrono::seconds time) {
    constexpr int rows = connections * playersPerConnection;
    const support::WorkFolder folder;
    const auto database = server::connectToSqlite(folder.path() / "bare.db");
    database->run("CREATE TABLE records (id INTEGER PRIMARY KEY, record TEXT)");
    const std::array records = {jsonOf(recordOf(0)), jsonOf(recordOf(1))};
    for (int row = 0; row < rows; ++row)
        database->run("INSERT INTO records VALUES (?, ?)", {row, records[1]});

    int commits = 0;
    for (const Clock::time_point end = Clock::now() + time; Clock::now() < end; ++commits) {
        database->run("UPDATE records SET record = ? WHERE id = ?",
                      {records[commits / rows % 2], commits % rows});
    }
    return {{"perSecond", commits / time.count()}, {"load", machineLoad()}};
}

Figures wholeRecordUpdates(const std::vector<const ServerProcess*>& servers, int players,
                           std::chrono::seconds time) {
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);  // time for all to connect
    const auto keepUpdating = [&](int connection) {
        ScriptClient client(*servers[connection % servers.size()]);
        const std::vector<std::string> urls = updateUrls(client, connection, players);
        client.send(protocol::topRank(1));
        std::this_thread::sleep_until(start);

        Milliseconds times;
        while (Clock::now() < start + time)
            times.push_back(timedRequest(client, urls[times.size() % urls.size()], 1));
        return times;
    };
    std::array<std::future<Milliseconds>, connections> running;
    for (int index = 0; index < connections; ++index)
        running[index] = std::async(std::launch::async, keepUpdating, index);

    Milliseconds all;
    for (auto& connection : running) std::ranges::copy(connection.get(), std::back_inserter(all));
    Figures figures = latencies(all);
    figures["perSecond"] = std::lround(static_cast<double>(all.size()) * 1000 / millisecondsSince(start));
    figures["load"] = machineLoad();
    return figures;
}

Figures rankingWindows(const ServerProcess& few, int fewPlayers, const ServerProcess& many, int manyPlayers,
                       std::chrono::seconds time) {
    std::mt19937 random(1);
    const auto ask = [&](ScriptClient& client, int players) {
        const std::string id = idOf(static_cast<int>(random() % players));
        return timedRequest(client, client.urlFor(toSql(protocol::rankWindow(1, id))),
                            2 + protocol::ranksAbovePlayer);
    };
    ScriptClient fewClient(few);
    ScriptClient manyClient(many);
    Milliseconds amongFew;
    Milliseconds amongMany;
    for (const Clock::time_point end = Clock::now() + time; Clock::now() < end;) {
        amongFew.push_back(ask(fewClient, fewPlayers));
        amongMany.push_back(ask(manyClient, manyPlayers));
    }

    Figures figures = {{"few", latencies(amongFew)}, {"many", latencies(amongMany)}};
    figures["medianRatio"] =
        rounded(figures["many"]["medianMs"].get<double>() / figures["few"]["medianMs"].get<double>());
    figures["load"] = machineLoad();
    return figures;
}

Figures newScore(const ServerProcess& written, const ServerProcess& read) {
    ScriptClient writer(written);
    ScriptClient reader(read);
    const std::string inMainModule = " FROM standings WHERE sortKey < '2'";
    const long middle = std::stol(read.value("SELECT COUNT(*)" + inMainModule)) * 2 / 3;
    const std::string bystander =
        read.value("SELECT id" + inMainModule + " ORDER BY sortKey LIMIT 1 OFFSET ?", {middle});
    const long firstRank = middle + 1 - protocol::ranksAbovePlayer;
    millisecondsUntil(Clock::now(), [&] { return firstRankAround(reader, bystander) == firstRank; });

    const std::string leader = writer.createPlayer("leader");
    const Clock::time_point start = Clock::now();
    writer.send(sample::wholeRecord(leader, {.score = 999'999, .modules = {{1, 99, 100}}}));
    const auto leads = [&] {
        return getDBfieldResponse("score", reader.send(protocol::topRank(1)).rows) == "999999";
    };
    const auto hasMovedDown = [&] { return firstRankAround(reader, bystander) == firstRank + 1; };
    Figures figures = {{"leaderShownMs", millisecondsUntil(start, leads)},
                       {"othersRenumberedMs", millisecondsUntil(start, hasMovedDown)}};
    writer.send(sample::deleteAccount(leader, ""));
    return figures;
}

double peakResidentMegabytes(const ServerProcess& server) {
    const std::string status = server::readFile("/proc/" + std::to_string(server.id()) + "/status");
    const std::string label = "VmHWM:";
    return rounded(std::stod(status.substr(status.find(label) + label.size())) / 1024);
}

}  // namespace bench
