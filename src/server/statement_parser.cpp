/*
 * Turns the text of a request into a Statement, then proves the reading by writing the statement
 * out with protocol::toSql and comparing. The first words choose the kind of statement. The
 * Reader's methods all consume one shared remainder, so they must be called in the order of the
 * text. A missing piece gives an empty name or value, not an error, since the refusal is left to
 * the comparison at the end.
 */
#include "server/statement_parser.h"

#include <algorithm>

#include "protocol/utf8.h"

namespace server {
namespace {

using protocol::Condition;
using protocol::Statement;
using protocol::Value;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The character after a backslash. Those without a meaning of their own, such as a quote or a
// second backslash, stand for themselves.
char unescaped(char c) {
    switch (c) {
        case 'n': return '\n';
        case 'r': return '\r';
        case '0': return '\0';
        default: return c;
    }
}

// Picks the names and values out of a text without judging it: every step moves forward or does nothing.
// Whether the text was well formed shows when the statement is written out again.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    Statement statement() {
        // Must be tried before the plain "SELECT ", which would match a ranking too.
        if (skip("SELECT `rank`")) return ranking();
        if (skip("SELECT ")) return select();
        if (skip("INSERT INTO ")) return insert();
        if (skip("UPDATE ")) return update();
        skip("DELETE FROM ");
        // Initializers in braces run from left to right, and the reading relies on it: the table
        // name is consumed before the conditions. The other braces in this class that hold two
        // reads do the same.
        return {.kind = Statement::Kind::remove, .table = name(), .conditions = conditions()};
    }

private:
    Statement select() {
        Statement statement{.kind = Statement::Kind::select};
        // For "*" the list of columns stays empty.
        if (!skip("*")) statement.columns = names();
        skip(" FROM ");
        statement.table = name();
        statement.conditions = conditions();
        return statement;
    }

    Statement insert() {
        Statement statement{.kind = Statement::Kind::insert, .table = name()};
        skip(" (");
        const std::vector<std::string> columns = names();
        skip(") VALUES (");
        // The number of columns decides how many values are read. Any surplus values stay unread.
        for (const std::string& column : columns) {
            statement.assignments.push_back({column, value()});
            skip(", ");
        }
        return statement;
    }

    Statement update() {
        Statement statement{.kind = Statement::Kind::update, .table = name()};
        skip(" SET ");
        do {
            statement.assignments.push_back({nameBeforeEquals(), value()});
        } while (skip(", "));
        statement.conditions = conditions();
        return statement;
    }

    Statement ranking() {
        // The text between the opening words and the table name is dropped here without a look.
        skipPast(" FROM `");
        Statement statement{.kind = Statement::Kind::topRank, .table = name()};
        if (skipPast(" WHERE id = ")) {
            statement.kind = Statement::Kind::rankWindow;
            statement.conditions = {protocol::playerRow(quoted())};
        }
        return statement;
    }

    // Reads at least one condition: where the text has run out, that is one with an empty column
    // and an empty value.
    std::vector<Condition> conditions() {
        std::vector<Condition> all;
        skip(" WHERE ");
        do {
            all.push_back({nameBeforeEquals(), quoted()});
        } while (skip(" AND "));
        return all;
    }

    Value value() {
        if (rest_.starts_with('\'')) return {Value::Kind::literal, quoted()};
        if (skip("CURDATE()")) return protocol::currentDate();
        if (skip("CURTIME()")) return protocol::currentTime();
        if (std::string digits = take(isDigit); !digits.empty()) return {Value::Kind::constant, digits};
        // Whatever is none of the above is taken for an increment. The column named before " + 1"
        // is dropped, so a wrong one shows only in the comparison.
        skipPast(" + 1");
        return protocol::increment();
    }

    // Ends at the first quote without a backslash, or at the end of the text. For example, 'it\'s'
    // gives it's: the backslash makes the next quote part of the value, and the last quote closes
    // it.
    std::string quoted() {
        std::string text;
        skip("'");
        while (!rest_.empty()) {
            const char c = next();
            if (c == '\'') break;
            text += c == '\\' && !rest_.empty() ? unescaped(next()) : c;
        }
        return text;
    }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        do {
            all.push_back(name());
        } while (skip(", "));
        return all;
    }

    std::string nameBeforeEquals() {
        std::string column = name();
        skip(" = ");
        return column;
    }

    std::string name() { return take(isNameCharacter); }

    std::string take(bool (*belongs)(char)) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    char next() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool skip(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // To the end of the text when the landmark is not there, so that no text is searched twice.
    bool skipPast(std::string_view landmark) {
        // When the landmark is missing, find returns npos, the largest size, and min turns it into
        // the whole remainder. The skip then fails on the empty rest and returns false.
        rest_.remove_prefix(std::min(rest_.find(landmark), rest_.size()));
        return skip(landmark);
    }

    // What is still unread. It points into the caller's text, which must outlive the Reader.
    std::string_view rest_;
};

}  // namespace

std::optional<Statement> parseStatement(std::string_view text) {
    if (!protocol::isValidUtf8(text)) return std::nullopt;
    Statement statement = Reader(text).statement();
    // This is where a text is refused. Anything left over after the last condition was never read,
    // so it is missing from the written form and the two differ.
    if (protocol::toSql(statement) != text) return std::nullopt;
    return statement;
}

}  // namespace server
