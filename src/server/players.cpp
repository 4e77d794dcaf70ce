/*
 * Carries out parsed statements as SQL on the players and on the tables of reports. Values that
 * are texts are bound as parameters, while names of tables and columns go into the SQL itself,
 * where a parameter cannot stand. The operations that write first check the rows already there, in
 * separate queries on the same connection, so their order matters. Reports are tied to a player by
 * the device id, which is why a change of that id or a deletion of the player has to reach the
 * report tables too.
 */
#include "server/players.h"

#include <fmt/format.h>

#include <arpa/inet.h>

#include <algorithm>
#include <ctime>
#include <span>

#include "server/storage/schema.h"

namespace server {
namespace {

using protocol::Assignment;
using protocol::Condition;
using protocol::Rows;
using protocol::Statement;
using protocol::Value;

constexpr std::int64_t secondsPerHour = 3600;

// The game sends an empty text or "none" for an id that it does not have.
bool isRealId(std::string_view id) { return !id.empty() && id != "none"; }

// Nor is "0" anyone's Game Center id.
bool findsSomeone(const Condition& key) {
    return isRealId(key.text) && !(key.column == "iOSplayerID" && key.text == "0");
}

// Has to match the type of the column: the id is compared as a PlayerId, other columns as text.
Parameters::value_type keyOf(const Condition& condition) {
    if (condition.column == "id") return toPlayerId(condition.text);
    return condition.text;
}

// The SQL for an assignment's value. A text is not part of it, but joins the parameters.
std::string expressionFor(const Assignment& assignment, Parameters& parameters) {
    switch (assignment.value.kind) {
        case Value::Kind::currentDate: return "CURRENT_DATE";
        case Value::Kind::currentTime: return "CURRENT_TIME";
        case Value::Kind::increment: return assignment.column + " + 1";
        case Value::Kind::literal:
        case Value::Kind::constant: break;
    }
    // The parameters are matched to the question marks by position, so callers must ask for the
    // expressions in the order in which they place them in the SQL.
    parameters.emplace_back(assignment.value.text);
    return "?";
}

void insert(Connection& connection, std::string_view table, const std::vector<Assignment>& assignments) {
    std::vector<std::string_view> columns;
    std::vector<std::string> expressions;
    Parameters parameters;
    for (const Assignment& assignment : assignments) {
        columns.emplace_back(assignment.column);
        expressions.push_back(expressionFor(assignment, parameters));
    }
    connection.run(fmt::format("INSERT INTO {} ({}) VALUES ({})", table, fmt::join(columns, ", "),
                               fmt::join(expressions, ", ")),
                   parameters);
}

// False for a placeholder id as well as for one that a player has, be it the very player who is
// being updated.
bool isFreeDeviceId(Connection& connection, std::string_view deviceId) {
    return isRealId(deviceId) &&
           connection.run("SELECT id FROM players WHERE deviceID = ?", {deviceId}).rows.empty();
}

// Reports name their player by the device id, and a deletion must still find them after it has changed.
void moveReports(Connection& connection, PlayerId player, std::string_view newDeviceId) {
    // The subquery reads the old device id from the player's row, so this must run before that row
    // is updated. Afterwards it would find the new id, and the reports under the old one would be
    // left behind.
    for (const ReportTable& table : reportTables()) {
        connection.run(
            fmt::format(
                "UPDATE {} SET deviceID = ? WHERE deviceID = (SELECT deviceID FROM players WHERE id = ?)",
                table.name),
            {newDeviceId, player});
    }
}

void deleteReports(Connection& connection, PlayerId player, std::string_view deviceId) {
    for (const ReportTable& table : reportTables()) {
        connection.run(fmt::format("DELETE FROM {} WHERE deviceID = ?", table.name), {deviceId});
        if (!table.hasServerId()) continue;
        // DB_id is compared as text, hence to_string. This also finds reports that carry the
        // player's id but another device id.
        connection.run(fmt::format("DELETE FROM {} WHERE DB_id = ?", table.name), {std::to_string(player)});
    }
}

}  // namespace

// Empty when the column is not assigned, which a caller cannot tell from an assigned empty text.
std::string_view writtenTo(const Statement& statement, std::string_view column) {
    const auto found = std::ranges::find(statement.assignments, column, &Assignment::column);
    return found == statement.assignments.end() ? std::string_view() : found->value.text;
}

std::string_view comparedWith(const Statement& statement, std::string_view column) {
    const auto found = std::ranges::find(statement.conditions, column, &Condition::column);
    return found == statement.conditions.end() ? std::string_view() : found->text;
}

PlayerId playerOf(const Statement& statement) { return toPlayerId(comparedWith(statement, "id")); }

Rows readPlayer(Connection& connection, const Statement& statement) {
    const std::vector<std::string>& columns = statement.columns.empty() ? playerColumns() : statement.columns;
    const Condition& condition = statement.conditions.at(0);

    Rows rows;
    if (findsSomeone(condition)) {
        // One Game Center player may have rows from several devices; the one played last is the one wanted.
        const std::string sql = fmt::format(
            "SELECT {} FROM players WHERE {} = ? ORDER BY dateLastPlayed DESC, timeLastPlayed DESC, id LIMIT "
            "1",
            fmt::join(columns, ", "), condition.column);
        rows = connection.run(sql, {keyOf(condition)}).rows;
    }
    // The first row holds the column names, even when nobody is found: an answer of one row means
    // no player.
    rows.emplace(rows.begin(), columns.begin(), columns.end());
    return rows;
}

// The key under which new players are counted. Text that does not parse as IPv6, such as an IPv4
// address, is its own key. For IPv6 the first eight bytes count, written as 16 hex digits, so that
// all callers in one /64 network share a limit.
std::string addressKey(const std::string& callerAddress) {
    in6_addr address{};
    if (inet_pton(AF_INET6, callerAddress.c_str(), &address) != 1) return callerAddress;
    // Drops the prefix of an IPv4 address mapped into IPv6, so that its dotted form gives the same
    // key as plain IPv4.
    if (IN6_IS_ADDR_V4MAPPED(&address)) return callerAddress.substr(callerAddress.rfind(':') + 1);
    return fmt::format("{:02x}/64", fmt::join(std::span(address.s6_addr).first(8), ""));
}

// When two writers race, the device id's unique index fails one of them, which then tries again.
bool createPlayer(Connection& connection, const Statement& statement, const std::string& addressKey,
                  int rowsPerHour) {
    // True means that the limit did not refuse the request, not that a row was made: a device id
    // that is taken or a placeholder changes nothing and does not count.
    if (!isFreeDeviceId(connection, writtenTo(statement, "deviceID"))) return true;

    const std::int64_t now = std::time(nullptr);
    const std::string address = sha256(addressKey);
    // Clearing out the old rows first lets the count below do without a time. A row from second
    // 1000 goes at second 4600. With rowsPerHour at 3, two remaining rows allow another player and
    // three do not.
    connection.run("DELETE FROM player_creations WHERE createdAt <= ?", {now - secondsPerHour});
    const Rows made =
        connection.run("SELECT COUNT(*) FROM player_creations WHERE addressHash = ?", {address}).rows;
    if (std::stoll(made.at(0).at(0).value_or("0")) >= rowsPerHour) return false;

    std::vector<Assignment> assignments = statement.assignments;
    assignments.push_back({"id", protocol::literal(newPlayerId())});
    insert(connection, "players", assignments);
    connection.run("INSERT INTO player_creations (addressHash, createdAt) VALUES (?, ?)", {address, now});
    return true;
}

bool updatePlayer(Connection& connection, const Statement& statement) {
    const std::string_view deviceId = writtenTo(statement, "deviceID");
    const bool changesDevice = isFreeDeviceId(connection, deviceId);
    // Has to come before the UPDATE below, while the player's row still has the old device id.
    if (changesDevice) moveReports(connection, playerOf(statement), deviceId);

    std::string changes;
    Parameters parameters;
    for (const Assignment& assignment : statement.assignments) {
        // A device id that cannot be taken over is left out, and the other assignments are still
        // written. If it was the only one, changes stays empty and the result is false.
        if (assignment.column == "deviceID" && !changesDevice) continue;
        if (!changes.empty()) changes += ", ";
        changes.append(assignment.column).append(" = ").append(expressionFor(assignment, parameters));
    }
    if (changes.empty()) return false;

    const Condition& condition = statement.conditions.at(0);
    // Added last because its question mark stands in the WHERE, after those of the SET.
    parameters.push_back(keyOf(condition));
    const std::string sql = fmt::format("UPDATE players SET {} WHERE {} = ?", changes, condition.column);
    return connection.run(sql, parameters).matched > 0;
}

bool deletePlayer(Connection& connection, const Statement& statement) {
    const PlayerId player = playerOf(statement);
    // The device id is read now because the reports are deleted by it once the row is gone.
    const Rows found =
        connection.run("SELECT deviceID, iOSplayerID FROM players WHERE id = ?", {player}).rows;
    if (found.empty()) return false;

    // The Game Center id reaches the row only with the first score, so a row may still be without it.
    const std::string gameCenterId = found[0][1].value_or("");
    if (isRealId(gameCenterId) && gameCenterId != comparedWith(statement, "iOSplayerID")) return false;

    // The reports go only when this call removed the row; no match means that it vanished since
    // the SELECT.
    if (connection.run("DELETE FROM players WHERE id = ?", {player}).matched == 0) return false;
    deleteReports(connection, player, found[0][0].value_or(""));
    return true;
}

// False when no player has the device id, when no assignment is the current date, or when the
// day's limit is reached.
bool addReport(Connection& connection, const Statement& statement) {
    const std::string_view deviceId = writtenTo(statement, "deviceID");
    if (!isRealId(deviceId) ||
        connection.run("SELECT id FROM players WHERE deviceID = ?", {deviceId}).rows.empty()) {
        return false;
    }
    // Each report has the server's date, and the newest rows are those of today: at most the limit is read.
    const auto day = std::ranges::find(statement.assignments, Value::Kind::currentDate,
                                       [](const Assignment& one) { return one.value.kind; });
    if (day == statement.assignments.end()) return false;
    // The date column is found by its kind of value, so its name may differ from table to table.
    // If the limit were 5, the inner query would take the device's five newest rows: three of
    // today let the report in, five refuse it.
    const std::string sql = fmt::format(
        "SELECT COUNT(*) FROM (SELECT {} AS day FROM {} WHERE deviceID = ? ORDER BY id DESC LIMIT {}) AS "
        "newest "
        "WHERE day = CURRENT_DATE",
        day->column, statement.table, maxReportsPerDay);
    if (std::stoll(connection.run(sql, {deviceId}).rows.at(0).at(0).value_or("0")) >= maxReportsPerDay) {
        return false;
    }
    insert(connection, statement.table, statement.assignments);
    return true;
}

}  // namespace server
