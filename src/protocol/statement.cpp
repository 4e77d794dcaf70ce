/*
 * Builds database statements as plain values and writes them out as SQL text. The factory
 * functions fill just the fields that their kind of statement uses, and toSql passes the value to
 * the writer for that kind. The writers share joined, valueSql and conditionsSql, and text values
 * are escaped in quote. Table and column names are written as given, so callers must pass plain
 * identifiers.
 */
#include "protocol/statement.h"

#include <fmt/format.h>

#include <utility>

namespace protocol {
namespace {

// The separator goes in front of an item once there is some text, so none is left over at the end.
// An item that writes nothing at the start would therefore get no separator after it.
template <typename Items, typename Write>
std::string joined(const Items& items, std::string_view separator, Write write) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += separator;
        text += write(item);
    }
    return text;
}

std::string valueSql(const Assignment& assignment) {
    switch (assignment.value.kind) {
        case Value::Kind::literal: return quote(assignment.value.text);
        // Written without quotes or escaping, so the text has to be a number; constant() ensures
        // this by taking an unsigned.
        case Value::Kind::constant: return assignment.value.text;
        case Value::Kind::currentDate: return "CURDATE()";
        case Value::Kind::currentTime: return "CURTIME()";
        // The database does the adding, as in "adsShown = adsShown + 1", so the game need not read
        // the old value first.
        case Value::Kind::increment: return assignment.column + " + 1";
    }
    return {};
}

// Needs at least one condition, because the writers put WHERE in front in any case and nothing
// after it is a syntax error. selectFrom, update and rankWindow supply exactly one; deleteFrom
// passes on the list it is given.
std::string conditionsSql(const Statement& statement) {
    return joined(statement.conditions, " AND ", [](const Condition& condition) {
        return condition.column + " = " + quote(condition.text);
    });
}

std::string selectSql(const Statement& statement) {
    const std::string columns =
        statement.columns.empty() ? "*" : fmt::to_string(fmt::join(statement.columns, ", "));
    return fmt::format("SELECT {} FROM {} WHERE {}", columns, statement.table, conditionsSql(statement));
}

std::string insertSql(const Statement& statement) {
    const auto columnOf = [](const Assignment& assignment) { return assignment.column; };
    // The names and the values come from two passes over the same list, which keeps each value at
    // the position of its column.
    return fmt::format("INSERT INTO {} ({}) VALUES ({})", statement.table,
                       joined(statement.assignments, ", ", columnOf),
                       joined(statement.assignments, ", ", valueSql));
}

std::string updateSql(const Statement& statement) {
    const auto write = [](const Assignment& one) { return one.column + " = " + valueSql(one); };
    return fmt::format("UPDATE {} SET {} WHERE {}", statement.table,
                       joined(statement.assignments, ", ", write), conditionsSql(statement));
}

std::string deleteSql(const Statement& statement) {
    return fmt::format("DELETE FROM {} WHERE {}", statement.table, conditionsSql(statement));
}

// Stops before any WHERE, so that toSql and rankWindowSql can each append their own. The join
// matches a ranking row with the player's row of the same id.
std::string rankingSql(const Statement& statement) {
    // RANK is a reserved word.
    const auto write = [](std::string_view name) { return name == "rank" ? "`rank`" : std::string(name); };
    return fmt::format("SELECT {} FROM `{}` JOIN players USING (id)", joined(rankingColumns, ", ", write),
                       statement.table);
}

// The inner SELECT finds the player's own rank, and the + 1 balances the strict comparison. For
// rank 50 the condition is rank > 50 - 21 = 29, so with gapless ranks the 41 rows run from 30 to
// 70: 20 above the player, the player, and 20 below. The ascending order is needed for LIMIT to
// keep the rows nearest the top of that range.
std::string rankWindowSql(const Statement& statement) {
    return fmt::format(
        "{} WHERE `rank` > (SELECT `rank` FROM `{}` WHERE {}) - {} ORDER BY `rank` ASC LIMIT 0, {}",
        rankingSql(statement), statement.table, conditionsSql(statement), ranksAbovePlayer + 1,
        rankWindowSize);
}

}  // namespace

Value literal(std::string_view text) { return {Value::Kind::literal, std::string(text)}; }
// fmt writes the shortest text that reads back as the same number, so 0.5 becomes "0.5", where
// std::to_string would give "0.500000".
Value literal(double number) { return literal(fmt::to_string(number)); }
Value constant(unsigned number) { return {Value::Kind::constant, std::to_string(number)}; }
Value currentDate() { return {Value::Kind::currentDate}; }
Value currentTime() { return {Value::Kind::currentTime}; }
Value increment() { return {Value::Kind::increment}; }

Condition playerRow(std::string_view serverId) { return {"id", std::string(serverId)}; }

Statement selectFrom(std::string table, std::vector<std::string> columns, Condition condition) {
    return {.kind = Statement::Kind::select,
            .table = std::move(table),
            .columns = std::move(columns),
            .conditions = {std::move(condition)}};
}

Statement insertInto(std::string table, std::vector<Assignment> assignments) {
    return {
        .kind = Statement::Kind::insert, .table = std::move(table), .assignments = std::move(assignments)};
}

Statement update(std::string table, std::vector<Assignment> assignments, Condition condition) {
    return {.kind = Statement::Kind::update,
            .table = std::move(table),
            .assignments = std::move(assignments),
            .conditions = {std::move(condition)}};
}

// Takes a list, unlike the other factories, so that a deletion can demand several matching columns
// at once.
Statement deleteFrom(std::string table, std::vector<Condition> conditions) {
    return {.kind = Statement::Kind::remove, .table = std::move(table), .conditions = std::move(conditions)};
}

// The first module's table has no number in its name: 1 gives "sortedplayers_cron" and 3 gives
// "sortedplayers3_cron". Anything below 1 also gives the first table.
std::string rankingTable(int moduleNumber) {
    return moduleNumber <= 1 ? "sortedplayers_cron" : fmt::format("sortedplayers{}_cron", moduleNumber);
}

// Carries no condition, since toSql adds the fixed test for rank 1.
Statement topRank(int moduleNumber) {
    return {.kind = Statement::Kind::topRank, .table = rankingTable(moduleNumber)};
}

// The condition picks the player in the inner SELECT of rankWindowSql; it does not filter the rows
// that come back.
Statement rankWindow(int moduleNumber, std::string_view serverId) {
    return {.kind = Statement::Kind::rankWindow,
            .table = rankingTable(moduleNumber),
            .conditions = {playerRow(serverId)}};
}

// Works for a server that treats the backslash as an escape, which is MySQL's default mode. The
// backslash itself has to be doubled, or a text ending in one would turn the closing quote into
// part of the string. For example, it's becomes 'it\'s'.
std::string quote(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        switch (c) {
            case '\'': quoted += "\\'"; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            // Writes a backslash and the digit 0 in place of the zero byte.
            case '\0': quoted += "\\0"; break;
            default: quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

std::string toSql(const Statement& statement) {
    switch (statement.kind) {
        case Statement::Kind::select: return selectSql(statement);
        case Statement::Kind::insert: return insertSql(statement);
        case Statement::Kind::update: return updateSql(statement);
        case Statement::Kind::remove: return deleteSql(statement);
        case Statement::Kind::topRank: return rankingSql(statement) + " WHERE `rank` = 1";
        case Statement::Kind::rankWindow: return rankWindowSql(statement);
    }
    return {};
}

}  // namespace protocol
