// The statements that the game sends, as values, and their text in the MySQL dialect. The game builds a
// Statement and sends toSql() of it; the server parses that text back and accepts only what is listed in
// server/allowed_statements.cpp. The columns of an insert or update may come in any order.
//
//   selectFrom("players", {"id", "email"}, {"deviceID", G.deviceID})
//   selectFrom("players", allColumns, playerRow(G.DB_id))
//   insertInto("players", {{"deviceID", literal(G.deviceID)},
//                          {"emailValidationCode", constant(0)},
//                          {"dateFirstPlayed", currentDate()}, ...})
//   update("players", {{"score", literal(G.score)}, {"timeLastPlayed", currentTime()}, ...},
//          playerRow(G.DB_id))
//   update("players", {{"page", literal(G.page)}}, {"deviceID", G.deviceID})
//   update("players", {{"adsShown", increment()}}, playerRow(G.DB_id))
//   deleteFrom("players", {{"iOSplayerID", G.iOSplayerID}, playerRow(G.DB_id)})
//   topRank(G.currentQuestionsModuleNumber)
//   rankWindow(G.currentQuestionsModuleNumber, G.DB_id)
//
// Every value is a literal(), the empty text that clears a column included. The only constants are
// `emailValidationCode` 0 or 1 and `numberOfAdditionalValidationSends` 0.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// What an insert or update puts into a column.
struct Value {
    enum class Kind { literal, constant, currentDate, currentTime, increment };

    Kind kind = Kind::literal;
    std::string text;  // unescaped; only a literal and a constant have one

    bool operator==(const Value&) const = default;
};

// Written quoted, numbers too.
Value literal(std::string_view text);
Value literal(double number);
Value literal(std::integral auto number) { return literal(std::to_string(number)); }

Value constant(unsigned number);  // written unquoted
Value currentDate();              // by the server's clock
Value currentTime();              // likewise
Value increment();                // the column's own value plus 1

struct Assignment {
    std::string column;
    Value value;

    bool operator==(const Assignment&) const = default;
};

// The column equals the text.
struct Condition {
    std::string column;
    std::string text;

    bool operator==(const Condition&) const = default;
};

Condition playerRow(std::string_view serverId);

struct Statement {
    enum class Kind { select, insert, update, remove, topRank, rankWindow };

    Kind kind = Kind::select;
    std::string table;
    std::vector<std::string> columns;     // what a select reads; none means all
    std::vector<Assignment> assignments;  // what an insert or update writes
    std::vector<Condition> conditions;    // all must hold

    bool operator==(const Statement&) const = default;
};

inline const std::vector<std::string> allColumns;

Statement selectFrom(std::string table, std::vector<std::string> columns, Condition condition);
Statement insertInto(std::string table, std::vector<Assignment> assignments);
Statement update(std::string table, std::vector<Assignment> assignments, Condition condition);
Statement deleteFrom(std::string table, std::vector<Condition> conditions);

inline constexpr int moduleCount = 7;
inline constexpr int ranksAbovePlayer = 20;
inline constexpr int rankWindowSize = 41;
inline constexpr std::array<std::string_view, 12> rankingColumns = {
    "rank",     "deviceID",     "firstName",   "lastName",      "level",       "accuracy",
    "nickName", "cityAndState", "facebook_ID", "iOSplayerName", "iOSplayerID", "score"};

// Modules are counted from 1.
std::string rankingTable(int moduleNumber);
// The `rankingColumns` of the player ranked first.
Statement topRank(int moduleNumber);
// The `rankingColumns` of up to `rankWindowSize` players, from `ranksAbovePlayer` places above this one.
Statement rankWindow(int moduleNumber, std::string_view serverId);

// A quoted string literal. Line breaks are escaped too: urlencode would lengthen a raw line feed, and the
// length check would no longer match what arrives.
std::string quote(std::string_view text);

std::string toSql(const Statement& statement);

}  // namespace protocol
