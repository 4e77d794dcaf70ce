/*
 * Checks which SQL texts the server takes, by running them through the parser and then the
 * admission rules. Most cases start from a statement that the game sends, change it in one
 * respect, print it with toSql and expect a refusal. Length limits are tried on both sides of the
 * bound. The fuzz tests use the same sample statements: one puts awkward text into the values and
 * expects it back unchanged, the other damages the SQL itself and checks whatever is still
 * accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "server/allowed_statements.h"
#include "server/refusal.h"
#include "server/statement_parser.h"
#include "server/storage/schema.h"
#include "support/sample_statements.h"

namespace server {
namespace {

using namespace protocol;
using namespace std::string_literals;
namespace sample = support::sample;
using sample::with;

// The fuzz tests pick from this list by round number modulo its size, so a statement added here is
// covered by both of them.
std::vector<Statement> gameStatements() {
    std::vector<Statement> all = {sample::findBy("deviceID", "d"),
                                  sample::findBy("iOSplayerID", "g"),
                                  sample::createRecord("d"),
                                  sample::deleteAccount("1", "g"),
                                  topRank(1),
                                  rankWindow(7, "1")};
    for (const auto& more : {sample::reports("1", "d"), sample::updates("1", "d"), sample::reads("1")}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

// Nothing when the server would refuse the text.
std::optional<Statement> accepted(std::string_view text) {
    // There are two ways to be refused: the parser returns nothing for text it cannot read, and
    // admit throws Refusal for a statement that reads well but is not allowed. Another exception
    // type passes through and fails the test.
    std::optional<Statement> statement = parseStatement(text);
    try {
        if (statement) admit(*statement);
        return statement;
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

// Works on its own copy, as the other editing helpers do, so one base statement can serve many
// cases.
Statement without(Statement statement, const std::string& column) {
    std::erase_if(statement.assignments, [&](const Assignment& one) { return one.column == column; });
    return statement;
}

TEST(Statements, OtherSqlIsRefused) {
    const std::string page = "UPDATE players SET page = ";
    const std::string device = " WHERE deviceID = 'd'";
    // The plain update has to pass first, otherwise the refusals below could come from the shared
    // beginning and not from what each text adds.
    ASSERT_TRUE(accepted(page + "'1'" + device));
    // Without a WHERE the update would reach every row. In d\' the backslash escapes the closing
    // quote, so the literal never ends. The byte cases are not valid UTF-8: C3 lacks its second
    // byte, C0 A7 is an overlong form of the apostrophe, and ED A0 80 encodes a surrogate.
    const std::string texts[] = {
        "",
        "DROP TABLE players",
        page + "'1'",
        page + "'1'" + device + "; DELETE FROM players",
        page + "'1'" + device + " OR '1' = '1'",
        page + "'1'" + device + " -- ",
        page + "'1' WHERE deviceID = 'd",
        page + "'1' WHERE deviceID = 'd\\'",
        page + "'1' WHERE deviceID = deviceID",
        page + "'1', page = '2'" + device,
        page + "(SELECT deviceID FROM players)" + device,
        page + "page + 1" + device,
        page + "'a''b'" + device,
        page + "'raw\nbreak'" + device,
        page + "'\xC3'" + device,
        page + "'\xC0\xA7'" + device,
        page + "'\xED\xA0\x80'" + device,
        "SELECT id, email FROM players WHERE deviceID = 'd' UNION SELECT id, deviceID FROM players",
        toSql(rankWindow(1, "1")) + "000",
    };
    for (const std::string& text : texts) EXPECT_FALSE(accepted(text)) << text;
}

TEST(Statements, WellFormedOnesThatTheGameNeverSendsAreRefused) {
    const Statement record = sample::wholeRecord("1", {});
    const Statement earned = update("players", {{"gValuesEarnedOrPurchased", literal("{}")}}, playerRow("1"));
    // toSql does the quoting here, so the refusals are about content: a key one character too
    // long, columns that may not be written or not with such a value, a missing gValues, a line
    // break in a mail address, the wrong table or key, a module number of 8.
    const Statement statements[] = {
        sample::findBy("nickName", "Ann"),
        sample::findBy("deviceID", std::string(maxKeyLength + 1, 'd')),
        selectFrom("players", {"deviceID"}, playerRow("1")),
        selectFrom("players", allColumns, playerRow("1 OR 1")),
        selectFrom("validation_mails", allColumns, playerRow("1")),
        with(record, "giftGold", literal("999")),
        with(record, "id", literal("2")),
        with(record, "dateCert7Earned", currentDate()),
        with(record, "dateLastPlayed", literal("2001-01-01")),
        without(record, "gValues"),
        with(earned, "email", literal("ann@example.org")),
        with(sample::createRecord("d"), "emailValidationCode", literal("")),
        with(sample::resendValidation("1"), "emailValidationCode", constant(2)),
        sample::registration("1", "email", "ann@example.org\nBcc: bob@example.org"),
        update("players", record.assignments, {"deviceID", "d"}),
        deleteFrom("players", {{"iOSplayerID", "none"}}),
        deleteFrom("sessions", {{"iOSplayerID", "none"}, playerRow("1")}),
        topRank(8),
    };
    for (const Statement& statement : statements)
        EXPECT_FALSE(accepted(toSql(statement))) << toSql(statement);
}

// Returns an iterator so that callers can edit in place. Name only a column that the statement
// has: a missing one is reported by name, but the callers go on to use the iterator.
std::vector<Assignment>::iterator columnIn(Statement& statement, const std::string& column) {
    const auto found = std::ranges::find(statement.assignments, column, &Assignment::column);
    EXPECT_NE(found, statement.assignments.end()) << column;
    return found;
}

Statement swapped(Statement statement, const std::string& column, const std::string& other) {
    // Whole assignments trade places, so each column keeps its own value and only the order
    // differs.
    std::iter_swap(columnIn(statement, column), columnIn(statement, other));
    return statement;
}

// With a second assignment of the column right after the first, or of another column given.
Statement twice(Statement statement, const std::string& column, const std::string& other = "") {
    const auto found = columnIn(statement, column);
    // Copied before the insert, which can move the vector's elements. A different column takes
    // over the first one's value, so dateCert2Earned is also set to the current date.
    const Assignment again = other.empty() ? *found : Assignment{other, found->value};
    statement.assignments.insert(found + 1, again);
    return statement;
}

Statement moved(Statement statement, const std::string& column) {
    // The copy must be taken before the erase destroys the original.
    const Assignment assignment = *columnIn(statement, column);
    statement.assignments.erase(columnIn(statement, column));
    statement.assignments.push_back(assignment);
    return statement;
}

// Each is one step from a statement that the game sends: its columns, groups or conditions otherwise.
TEST(Statements, OnlyTheGamesOwnOrderAndCombinationsOfColumnsAreAccepted) {
    // Each base adds one permitted variation to a statement of the game: the social id, then the
    // emptied validation code on top of it, or a certificate date.
    const Statement record = sample::wholeRecord("1", {});
    const Statement social = with(record, "facebook_ID", literal("123"));
    const Statement validated = with(social, "emailValidationCode", literal(""));
    const Statement dated = with(record, "dateCert1Earned", currentDate());
    // Chosen by position: the cases below need the update that has the name, mail and sign-in
    // columns. If the order of the samples changes, this index must follow.
    const Statement earned = sample::updates("1", "d").at(6);
    const Statement session = sample::reports("1", "d").at(1);
    const Statement registered =
        with(sample::registration("1", "FB", "a@b.c"), "facebook_ID", literal("123"));
    // All bases must be accepted, so that a refusal below can only come from the one step away
    // from them.
    for (const Statement& statement : {validated, dated, earned, session, registered})
        ASSERT_TRUE(accepted(toSql(statement))) << toSql(statement);

    Statement earnedInOtherOrder = earned;
    // Moving the columns to the end one after another leaves them there in this order, so the
    // group travels as a block and only its place among the groups changes.
    for (const char* column : {"auth_type", "firstName", "lastName", "nickName", "email"})
        earnedInOtherOrder = moved(earnedInOtherOrder, column);
    // The emptied code shows how columns depend on each other: validated passes with facebook_ID
    // before the code, but the same statement is refused without that id or with the two swapped.
    const std::pair<const char*, Statement> nearMisses[] = {
        {"read columns swapped", selectFrom("players", {"email", "id"}, {"deviceID", "d"})},
        {"read columns swapped", selectFrom("players", {"emailValidationCode", "gValues"}, playerRow("1"))},
        {"a read column missing", selectFrom("players", {"id"}, {"deviceID", "d"})},
        {"conditions swapped", deleteFrom("players", {playerRow("1"), {"iOSplayerID", "g"}})},
        {"a condition twice", deleteFrom("players", {{"iOSplayerID", "g"}, playerRow("1"), playerRow("1")})},
        {"validated without the social id", with(record, "emailValidationCode", literal(""))},
        {"the code before the social id", swapped(validated, "facebook_ID", "emailValidationCode")},
        {"the code twice", twice(validated, "emailValidationCode")},
        {"two certificate dates", twice(dated, "dateCert1Earned", "dateCert2Earned")},
        {"one certificate date twice", twice(dated, "dateCert1Earned")},
        {"written columns swapped", swapped(record, "score", "lives")},
        {"an optional column out of place", moved(with(record, "deviceID", literal("d")), "deviceID")},
        {"a group split", without(earned, "iOSplayerName")},
        {"a group split", without(earned, "email")},
        {"groups in another order", earnedInOtherOrder},
        {"the social id out of place", swapped(registered, "dateRegistered", "facebook_ID")},
        {"an insert otherwise ordered", swapped(sample::createRecord("d"), "gameName", "gameVersion")},
        {"a report otherwise ordered", swapped(session, "gameVersion", "iOSplayerID")},
        {"a report without a column", without(session, "iOSplayerID")},
        {"a report column twice", twice(session, "gameVersion")},
    };
    for (const auto& [miss, statement] : nearMisses) {
        // Some labels occur more than once, so the SQL is printed too.
        EXPECT_FALSE(accepted(toSql(statement))) << miss << ": " << toSql(statement);
    }
}

TEST(Statements, AReportValueLongerThanTheGameCanSendIsRefused) {
    const std::vector<Statement> reports = sample::reports("1", "d");
    // These two short updates are built by hand. The appsflyer column is thus tried in two
    // different statements, found once in the samples and once keyed by the player's row, under
    // the same bound.
    const Statement page = update("players", {{"page", literal("1")}}, {"deviceID", "d"});
    const Statement attribution = update("players", {{"appsflyer", literal("[]")}}, playerRow("1"));
    const struct {
        Statement report;
        std::string column;
        std::size_t longest;
    } cases[] = {
        {reports[0], "gold", longestReportNumber},
        {reports[1], "gameVersion", longestReportText},
        {reports[1], "iOSplayerID", maxKeyLength},
        {reports[2], "accuracy", longestReportNumber},
        {reports[2], "cityAndState", longestReportPlace},
        {reports[2], "nickName", longestReportText},
        {reports[3], "DB_id", maxKeyLength},
        {reports[3], "botScreen", longestReportText},
        {reports[4], "appsflyer", longestAttribution},
        {page, "page", longestReportNumber},
        {attribution, "appsflyer", longestAttribution},
    };
    for (const auto& [report, column, longest] : cases) {
        // A run of the digit 1 serves for number and text columns alike, so length is the only
        // thing that differs between the accepted value and the refused one.
        EXPECT_TRUE(accepted(toSql(with(report, column, literal(std::string(longest, '1')))))) << column;
        EXPECT_FALSE(accepted(toSql(with(report, column, literal(std::string(longest + 1, '1')))))) << column;
    }
    // Beyond the bounds of its reports, a player's own row takes what it is sent.
    EXPECT_TRUE(
        accepted(toSql(with(sample::wholeRecord("1", {}), "nickName", literal(std::string(5000, 'n'))))));
}

// Supplies the random choices and the sample statements for the fuzz tests. GoogleTest builds a
// new fixture for each test, so each starts from the same seed, whichever tests ran before it.
class StatementFuzz : public testing::Test {
protected:
    // Gives 0 to limit - 1. The limit must not be 0, which is why damage passes size + 1 for a
    // text that may have become empty.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    std::string fragment() {
        // The pieces are what matters to a parser of quoted SQL: quotes, escapes, separators, line
        // breaks and whole clauses. The zero byte needs the s suffix, since as a plain C string it
        // would be empty.
        static const std::vector<std::string> fragments = {"'",
                                                           "\\",
                                                           "\\'",
                                                           ", ",
                                                           " = ",
                                                           " AND ",
                                                           " WHERE ",
                                                           " WHERE id = '1'",
                                                           "`",
                                                           "(",
                                                           ")",
                                                           ";",
                                                           "--",
                                                           "\n",
                                                           "\r",
                                                           "\0"s,
                                                           "n",
                                                           "0",
                                                           "*",
                                                           " + 1",
                                                           "CURDATE()",
                                                           "é",
                                                           ", giftGold = '9'"};
        return fragments[below(fragments.size())];
    }

    // Makes one random change: a fragment put in, up to 29 bytes cut out, one byte overwritten, or
    // up to 39 bytes of the text repeated elsewhere. A cut or copy of length 0 leaves the text as
    // it was.
    void damage(std::string& text) {
        // The position may be the very end, which insert, erase and replace all accept. There a
        // cut removes nothing and an overwrite appends its byte.
        const std::size_t at = below(text.size() + 1);
        switch (below(4)) {
            case 0: text.insert(at, fragment()); break;
            case 1: text.erase(at, below(30)); break;
            // Any byte value can land here, also in the middle of a multi-byte character, so
            // invalid UTF-8 is tried as well.
            case 2: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
            default: text.insert(at, text.substr(below(text.size() + 1), below(40)));
        }
    }

    const std::vector<Statement> statements = gameStatements();

private:
    // A fixed seed lets a failing round be repeated by running the test again.
    std::mt19937 random_{1611};
};

// Prints statements with awkward values and parses them back. A value such as a quote followed by
// ", giftGold = '9'" must return as that one value and not as a second assignment.
TEST_F(StatementFuzz, NoValueEscapesItsLiteral) {
    for (int round = 0; round < 2000; ++round) {
        Statement statement = statements[round % statements.size()];
        for (auto& [column, value] : statement.assignments) {
            // Only literals are replaced. Dates and constants are not quoted text and keep their
            // form, so that the statement can still be read.
            if (value.kind == Value::Kind::literal) value.text = fragment() + fragment() + fragment();
        }
        for (Condition& condition : statement.conditions)
            condition.text = fragment() + fragment() + fragment();
        // Only the parser is asked, because admission could refuse these random values for their
        // content. A text that cannot be parsed gives an empty optional, which fails the
        // comparison too.
        ASSERT_EQ(parseStatement(toSql(statement)), statement) << toSql(statement);
    }
}

// These names are the only part of a request that the server writes into its own SQL.
std::set<std::string> namesIn(const Statement& statement) {
    // The suffixes keep the three uses of a column apart, so one that the game only compares does
    // not pass as one that it writes.
    std::set<std::string> names(statement.columns.begin(), statement.columns.end());
    for (const Assignment& one : statement.assignments) names.insert(one.column + " written");
    for (const Condition& one : statement.conditions) names.insert(one.column + " compared");
    return names;
}

TEST_F(StatementFuzz, ADamagedTextIsRefusedOrStillOneOfTheGames) {
    std::set<std::string> gameNames;
    // Names are gathered from all samples, because damage can turn one statement into something
    // that another of them contains.
    for (const Statement& statement : statements) gameNames.merge(namesIn(statement));
    // A single changed digit turns one certificate date into another, so 2 to 5 count as known
    // names as well. The dateCert7Earned refused further up stays outside.
    for (int number = 2; number <= 5; ++number)
        gameNames.insert("dateCert" + std::to_string(number) + "Earned written");

    int survivors = 0;
    for (int round = 0; round < 50'000; ++round) {
        const Statement& original = statements[round % statements.size()];
        std::string text = toSql(original);
        // One to three changes in a row, each applied to the result of the one before.
        for (std::size_t times = 1 + below(3); times > 0; --times) damage(text);

        const std::optional<Statement> statement = accepted(text);
        if (!statement) continue;
        ++survivors;
        // Values may differ after damage, but not the number of conditions: with one fewer, the
        // statement could reach rows of other players.
        ASSERT_EQ(statement->conditions.size(), original.conditions.size()) << text;
        for (const std::string& name : namesIn(*statement)) ASSERT_TRUE(gameNames.contains(name)) << text;
    }
    // Guards the test itself: if nearly everything were refused, the checks in the loop would
    // hardly run. More than 1000 of the 50,000 texts, over 2 percent, must get through.
    EXPECT_GT(survivors, 1000);
}

}  // namespace
}  // namespace server
