/*
 * Loads one or more servers from one thread per connection, and afterwards compares the database
 * with what the clients were told. The constructor creates the rows through the first server,
 * run() saves to them and collects the timings, and lostSaves() reads the scores back. What each
 * player sent and had confirmed outlasts a run, so scores go on rising over several calls of
 * run(). No lock is needed: a thread writes only its own Player, and the results are read after it
 * has ended.
 */
#include "support/saving_players.h"

#include <atomic>
#include <future>
#include <random>
#include <thread>

#include "support/sample_statements.h"
#include "support/script_client.h"

namespace support {

using Clock = std::chrono::steady_clock;

// The score is the count of own saves sent, so `confirmed` never exceeds `sent`. A score between
// the two went out without a confirmation, and the database may hold it or not.
struct SavingPlayers::Player {
    std::string id;
    long sent = 0;
    long confirmed = 0;
};

SavingPlayers::SavingPlayers(const std::vector<const ServerProcess*>& servers, Options options)
    : servers_(servers), options_(options) {
    ScriptClient client(*servers_.front());
    for (int connection = 0; connection < options_.connections; ++connection) {
        auto& player = players_.emplace_back(std::make_unique<Player>());
        player->id = client.createPlayer("saving-" + std::to_string(connection));
    }
    for (int shared = 0; shared < options_.sharedPlayers; ++shared)
        shared_.push_back(client.createPlayer("shared-" + std::to_string(shared)));
}

SavingPlayers::~SavingPlayers() = default;

void SavingPlayers::run(std::chrono::seconds time, const std::function<void()>& meanwhile) {
    const Clock::time_point start = Clock::now() + std::chrono::seconds(1);  // time for all to connect
    const Clock::time_point end = start + time;
    const auto keepSaving = [&](int connection) {
        ScriptClient client(*servers_[connection % servers_.size()]);
        // Opens the connection before the start, which keeps the TLS handshake out of the first
        // save's time.
        client.send(protocol::topRank(1));
        Player& own = *players_[connection];
        std::minstd_rand dice(connection);
        std::vector<Save> saves;
        std::this_thread::sleep_until(start);

        for (long count = 0; Clock::now() < end; ++count) {
            // Counts 3, 7, 11 and so on go to a shared player. With no shared players this is
            // false, which also spares the next line a modulo by zero.
            const bool isShared = !shared_.empty() && count % 4 == 3;
            const std::string& id = isShared ? shared_[dice() % shared_.size()] : own.id;
            // Raised before the request goes out, so that a save whose answer is lost still counts
            // as sent.
            const long score = isShared ? static_cast<long>(dice() % 1'000'000) : ++own.sent;
            const std::string url =
                client.urlFor(toSql(sample::wholeRecord(id, {.score = score, .size = options_.recordBytes})));

            const Clock::time_point sent = Clock::now();
            const auto reply = protocol::decodeReply(client.get(url).body);
            const bool confirmed = reply && reply->success && reply->rows && !reply->rows->empty();
            saves.push_back({std::chrono::duration<double>(sent - start).count(),
                             std::chrono::duration<double, std::milli>(Clock::now() - sent).count(),
                             confirmed});
            // Several connections write random scores to a shared row, so its last confirmed one
            // says nothing about what should be stored.
            if (confirmed && !isShared) own.confirmed = score;
        }
        return saves;
    };

    // Destroying such a future waits for its thread, so even when `meanwhile` throws, no thread
    // outlives the variables it refers to.
    std::vector<std::future<std::vector<Save>>> running;
    for (int connection = 0; connection < options_.connections; ++connection)
        running.push_back(std::async(std::launch::async, keepSaving, connection));
    if (meanwhile) {
        // Whole seconds are halved: for a time of 5, `meanwhile` runs 2 seconds after the start.
        std::this_thread::sleep_until(start + time / 2);
        meanwhile();
    }
    saves_.clear();
    for (auto& connection : running) {
        const std::vector<Save> saves = connection.get();
        saves_.insert(saves_.end(), saves.begin(), saves.end());
    }
}

int SavingPlayers::lostSaves(server::Connection& database) const {
    int lost = 0;
    for (const auto& player : players_) {
        const protocol::Rows rows =
            database.run("SELECT score FROM players WHERE id = ?", {std::stoll(player->id)}).rows;
        // With 12 sent and 10 confirmed, a stored 9 is a loss, 10 to 12 are fine, and 13 throws. A
        // null score counts as 0.
        const long stored = std::stol(rows.at(0).at(0).value_or("0"));
        if (stored > player->sent) throw std::runtime_error("a score was stored that was never sent");
        if (stored < player->confirmed) ++lost;
    }
    return lost;
}

}  // namespace support
