#include "server/rankings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "server/log.h"
#include "server/pause.h"
#include "server/storage/schema.h"

namespace server {
namespace {

using nlohmann::json;
using protocol::Row;
using protocol::Rows;

constexpr std::int64_t maxLevel = 0xFFFF;
constexpr std::int64_t maxAccuracyInTenths = 1000;
constexpr std::int64_t maxScore = 0xFF'FFFF'FFFF;

constexpr std::int64_t playersPerMilestone = 500;
// Resting four times as long as a round took keeps the counting to a fifth of one processor.
constexpr int restPerWork = 4;
constexpr std::chrono::milliseconds shortestRest{500};
constexpr std::chrono::seconds longestRest{20};

// Every key of a module lies from its first key up to, but not at, the next module's.
std::string firstKeyOf(int module) { return std::to_string(module); }

// The record keeps some numbers as text.
double numberIn(const json& value) {
    if (value.is_number()) return value.get<double>();
    double number = 0;
    if (const auto* text = value.get_ptr<const std::string*>()) {
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return std::isfinite(number) ? number : 0;
}

double numberInSlot(const json& slots, int module) {
    return slots.is_array() && module <= std::ssize(slots) ? numberIn(slots[module - 1]) : 0;
}

std::int64_t within(double number, std::int64_t highest) {
    return std::llround(std::clamp(number, 0.0, static_cast<double>(highest)));
}

// What a standing copies from the player's row.
constexpr std::array<std::string_view, 5> copiedColumns = {"nickName", "cityAndState", "facebook_ID",
                                                           "iOSplayerName", "score"};

// Copies are cut, so that one endless name cannot swell the replies to everybody else.
std::string cut(std::string_view expression) {
    return fmt::format("SUBSTR({}, 1, {})", expression, maxShownLength);
}

// The pattern written out for each copied column, as a list.
std::string forCopiedColumns(std::string_view pattern) {
    std::vector<std::string> each;
    for (const std::string_view column : copiedColumns)
        each.push_back(fmt::format(fmt::runtime(pattern), column));
    return fmt::to_string(fmt::join(each, ", "));
}

// Only the asker's standing is joined to its row, so the private columns are null in all the others.
Rows playersFrom(Connection& connection, int module, const std::string& key, std::int64_t rank, int count,
                 PlayerId asker) {
    static const std::string sql =
        "SELECT NULL, p.deviceID, p.firstName, p.lastName, s.level, s.accuracy, s.nickName, s.cityAndState, "
        "s.facebook_ID, s.iOSplayerName, p.iOSplayerID, s.score "
        "FROM standings s LEFT JOIN players p ON s.id = ? AND p.id = ? "
        "WHERE sortKey >= ? AND sortKey < ? ORDER BY sortKey LIMIT ?";
    Rows rows = connection.run(sql, {asker, asker, key, firstKeyOf(module + 1), count}).rows;
    for (Row& row : rows) row.front() = std::to_string(rank++);
    return rows;
}

// Standings are changed by these keys, one at a time. A change by id makes MariaDB lock rows of other
// players as it searches, and the writers deadlock.
std::vector<std::string> keysOf(Connection& connection, PlayerId player) {
    std::vector<std::string> keys;
    for (Row& row : connection.run("SELECT sortKey FROM standings WHERE id = ?", {player}).rows) {
        keys.push_back(std::move(row.at(0).value()));
    }
    return keys;
}

std::optional<std::string> firstKeyOfWindow(Connection& connection, int module, PlayerId player) {
    const std::string first = firstKeyOf(module);
    for (const std::string& key : keysOf(connection, player)) {
        if (!key.starts_with(first)) continue;
        const Result above = connection.run(
            "SELECT sortKey FROM standings WHERE sortKey >= ? AND sortKey < ? ORDER BY sortKey DESC LIMIT ?",
            {first, key, protocol::ranksAbovePlayer});
        return above.rows.empty() ? key : above.rows.back().at(0);
    }
    return std::nullopt;
}

std::int64_t countBetween(Connection& connection, const std::string& from, const std::string& upTo) {
    const Result count =
        connection.run("SELECT COUNT(*) FROM standings WHERE sortKey >= ? AND sortKey < ?", {from, upTo});
    return std::stoll(count.rows.at(0).at(0).value());
}

}  // namespace

std::vector<Standing> standingsOf(std::string_view wholeRecord) {
    json record = json::parse(wholeRecord, nullptr, false);
    if (!record.is_object() || numberIn(record["registration"]) != 1) return {};

    std::vector<Standing> standings;
    for (int module = 1; module <= protocol::moduleCount; ++module) {
        if (numberInSlot(record["allModules_numberOfQuestionsAnswered"], module) <= 0) continue;
        standings.push_back({
            .module = module,
            .level = within(numberInSlot(record["allModules_level"], module), maxLevel),
            .accuracyInTenths =
                within(numberInSlot(record["allModules_accuracy"], module) * 10, maxAccuracyInTenths),
            .score = within(numberIn(record["score"]), maxScore),
        });
    }
    return standings;
}

// Fixed widths and inverted values make the text sort best first. The id settles a tie, the same way always.
std::string sortKey(PlayerId player, const Standing& standing) {
    return fmt::format("{}{:04x}{:03x}{:010x}{:015x}", standing.module, maxLevel - standing.level,
                       maxAccuracyInTenths - standing.accuracyInTenths, maxScore - standing.score, player);
}

void storeStandings(Connection& connection, PlayerId player, const std::vector<Standing>& standings) {
    static const std::string insert = fmt::format(
        "INSERT INTO standings (sortKey, id, level, accuracy, {}) SELECT ?, id, ?, ?, {} FROM players WHERE "
        "id = ?",
        forCopiedColumns("{}"), forCopiedColumns(cut("{}")));
    for (const std::string& key : keysOf(connection, player)) {
        connection.run("DELETE FROM standings WHERE sortKey = ?", {key});
    }
    for (const Standing& standing : standings) {
        const std::string accuracy = fmt::to_string(static_cast<double>(standing.accuracyInTenths) / 10);
        connection.run(insert, {sortKey(player, standing), std::to_string(standing.level), accuracy, player});
    }
}

void copyToStandings(Connection& connection, PlayerId player,
                     const std::vector<protocol::Assignment>& changes) {
    for (const auto& [column, value] : changes) {
        if (std::ranges::find(copiedColumns, column) == copiedColumns.end()) continue;
        const std::string sql =
            fmt::format("UPDATE standings SET {} = {} WHERE sortKey = ?", column, cut("?"));
        for (const std::string& key : keysOf(connection, player)) connection.run(sql, {value.text, key});
    }
}

Rankings::Rankings(Database& database)
    : database_(database), refresher_([this](const std::stop_token& stop) { refreshUntilStopped(stop); }) {}

Rows Rankings::top(int module) {
    // The statement does not say who asks, so the row is nobody's own.
    constexpr PlayerId nobody = 0;
    Rows rows;
    database_.read([&](Connection& connection) {
        rows = playersFrom(connection, module, firstKeyOf(module), 1, 1, nobody);
    });
    return rows;
}

Rows Rankings::window(int module, PlayerId asker) {
    Rows rows;
    database_.read([&](Connection& connection) {
        const std::optional<std::string> first = firstKeyOfWindow(connection, module, asker);
        if (!first) return;
        const Milestone milestone = milestoneAtOrBefore(module, *first);
        const std::int64_t rank = milestone.rank + countBetween(connection, milestone.key, *first);
        rows = playersFrom(connection, module, *first, rank, protocol::rankWindowSize, asker);
    });
    return rows;
}

Rankings::Milestone Rankings::milestoneAtOrBefore(int module, const std::string& key) {
    const std::lock_guard lock(mutex_);
    const std::vector<std::string>& keys = milestoneKeys_.at(module - 1);
    const auto passed = std::ranges::upper_bound(keys, key) - keys.begin();
    return {passed == 0 ? firstKeyOf(module) : keys[passed - 1], 1 + passed * playersPerMilestone};
}

void Rankings::refreshUntilStopped(const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    Clock::duration rest{};
    while (pauseFor(rest, stop)) {
        const Clock::time_point start = Clock::now();
        try {
            for (int module = 1; module <= protocol::moduleCount; ++module) refreshMilestones(module, stop);
        } catch (const std::exception& error) {
            logProblem(error.what());
        }
        rest = std::clamp<Clock::duration>((Clock::now() - start) * restPerWork, shortestRest, longestRest);
    }
}

// Hops from one milestone to the next in short queries, so that nothing waits for the round.
void Rankings::refreshMilestones(int module, const std::stop_token& stop) {
    std::vector<std::string> keys;
    while (!stop.stop_requested()) {
        Rows next = database_.query(
            "SELECT sortKey FROM standings WHERE sortKey >= ? AND sortKey < ? ORDER BY sortKey LIMIT 1 "
            "OFFSET ?",
            {keys.empty() ? firstKeyOf(module) : keys.back(), firstKeyOf(module + 1), playersPerMilestone});
        if (next.empty()) break;
        keys.push_back(std::move(next.front().at(0).value()));
    }
    const std::lock_guard lock(mutex_);
    milestoneKeys_.at(module - 1).swap(keys);
}

}  // namespace server
