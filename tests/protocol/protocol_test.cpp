/*
 * Pins down the text that passes between game and server: how a request is encoded, how bad UTF-8
 * is repaired, which SQL a statement becomes and which reply bodies can be used. Many cases
 * compare exact strings, so a change of format has to be made here as well.
 */
#include <gtest/gtest.h>

#include "protocol/reply.h"
#include "protocol/request.h"
#include "protocol/statement.h"
#include "protocol/utf8.h"

namespace protocol {
namespace {

using namespace std::string_literals;

TEST(Request, EscapesAllButLettersDigitsAndTheHyphen) {
    EXPECT_EQ(urlencode("a b-c.d"), "a+b-c%2Ed");
    EXPECT_EQ(urlencode("_~=&'@+%2D"), "%5F%7E%3D%26%27%40%2B%252D");
    // The é goes out as its two UTF-8 bytes, and a lone line feed as CR LF.
    EXPECT_EQ(urlencode("é\n"), "%C3%A9%0D%0A");
}

TEST(Request, ChecksTheLengthOfTheUnencodedText) {
    EXPECT_EQ(requestUrl(scriptAddress("host:1", accessDatabasePath), "é b", 10),
              "https://host:1/access_velmora/accessDatabase.php?q=%C3%A9+b&checksum=60");
}

// One replacement per byte, not per sequence: after 0xED only 0x80 to 0x9F may follow, so the
// surrogate breaks off at once and its three bytes are replaced one by one. Valid text stays as it
// is, control characters too.
TEST(Utf8, EachBadByteBecomesOneReplacementCharacter) {
    const std::string bad = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"Jos\xE9", "Jos" + bad},                     // Latin-1
        {"\xC3", bad},                                // cut short
        {"\xC0\xAF", bad + bad},                      // too long a form
        {"\xED\xA0\x80", bad + bad + bad},            // a surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // beyond the last character
        {"é€😀 a\x01", "é€😀 a\x01"},
    };
    for (const auto& [text, repaired] : cases) {
        EXPECT_EQ(withBadBytesReplaced(text), repaired) << text;
        EXPECT_TRUE(isValidUtf8(withBadBytesReplaced(text)));
    }
}

TEST(Statement, QuotesWhatCouldEndALiteralOrChangeItsLength) {
    // The `s` suffix keeps the zero byte, which would otherwise end the string. Double quotes stay
    // as they are, since the literal stands in single quotes.
    EXPECT_EQ(quote("O'Neil \\ \"x\"\r\n\0"s), R"('O\'Neil \\ "x"\r\n\0')");
}

// `literal` quotes numbers too and writes 1e6 in full, while `constant` stands bare. The window in
// the last case reaches 20 ranks to each side: for rank 50 it starts above 29 and takes 41 rows,
// 30 to 70 if no rank is missing or shared.
TEST(Statement, IsWrittenInTheMySqlDialect) {
    const std::string ranking =
        "SELECT `rank`, deviceID, firstName, lastName, level, accuracy, nickName, cityAndState, facebook_ID, "
        "iOSplayerName, iOSplayerID, score FROM ";
    const std::pair<Statement, std::string> cases[] = {
        {selectFrom("players", {"id", "email"}, {"deviceID", "d"}),
         "SELECT id, email FROM players WHERE deviceID = 'd'"},
        {selectFrom("players", allColumns, playerRow("7")), "SELECT * FROM players WHERE id = '7'"},
        {insertInto("t",
                    {{"a", literal(66.6)}, {"b", constant(0)}, {"c", currentDate()}, {"d", literal(1e6)}}),
         "INSERT INTO t (a, b, c, d) VALUES ('66.6', 0, CURDATE(), '1000000')"},
        {update("t", {{"a", increment()}, {"b", currentTime()}, {"c", literal(-3)}}, playerRow("7")),
         "UPDATE t SET a = a + 1, b = CURTIME(), c = '-3' WHERE id = '7'"},
        {deleteFrom("t", {{"a", ""}, playerRow("7")}), "DELETE FROM t WHERE a = '' AND id = '7'"},
        {topRank(1), ranking + "`sortedplayers_cron` JOIN players USING (id) WHERE `rank` = 1"},
        {rankWindow(2, "7"), ranking +
                                 "`sortedplayers2_cron` JOIN players USING (id) WHERE `rank` > (SELECT "
                                 "`rank` FROM `sortedplayers2_cron` WHERE id = '7') - 21 ORDER BY `rank` "
                                 "ASC LIMIT 0, 41"},
    };
    for (const auto& [statement, text] : cases) EXPECT_EQ(toSql(statement), text);
}

// A cell may hold the text `InvalidChecksumException` without being taken for that error, and a
// null cell or an empty set of rows comes back as such.
TEST(Reply, SurvivesTheWire) {
    const Reply replies[] = {
        {.success = true, .rows = Rows{{"a", "b"}, {"InvalidChecksumException", std::nullopt}}},
        {.success = true, .rows = Rows{}},
        {.success = true, .location = Location{.ip = "::1", .latitude = "1.5"}},
        {.error = "refused"},
    };
    for (const Reply& reply : replies) EXPECT_EQ(decodeReply(encodeReply(reply)), reply);
}

// A reply with an error can still be decoded, as `refused` is above; this one error cannot,
// whether bare or in a well-formed body.
TEST(Reply, UnusableBodiesReachNoHandler) {
    for (const char* body : {"", "<html>", "[1]", R"({"success":true)", "InvalidChecksumException",
                             R"({"success":false,"result":[],"error":"InvalidChecksumException"})"}) {
        EXPECT_FALSE(decodeReply(body)) << body;
    }
}

TEST(Reply, TellsAnAbsentResultFromAnEmptyOne) {
    EXPECT_FALSE(decodeReply(R"({"success":true,"result":null})")->resultPresent());
    EXPECT_TRUE(decodeReply(R"({"success":true,"result":[]})")->resultPresent());
    EXPECT_FALSE(decodeReply(R"({"success":true,"result":[]})")->resultNonEmpty());
    EXPECT_TRUE(decodeReply(R"({"success":true,"result":[1]})")->resultNonEmpty());
}

TEST(Reply, FindsAFieldByItsHeader) {
    const Rows rows = {{"id", "name", "name"}, {"1", "first", "second"}, {std::nullopt, "x"}, {"3"}};
    // Of two columns with one name the first counts, and the row is 1 when none is given.
    EXPECT_EQ(getDBfieldResponse("name", rows), "first");
    EXPECT_FALSE(getDBfieldResponse("Name", rows));
    // Row 0 is the header, row 3 is too short to have a name, and 4 and 5 lie past the end.
    for (const std::size_t row : {0, 3, 4, 5}) EXPECT_FALSE(getDBfieldResponse("name", rows, row)) << row;
    EXPECT_FALSE(getDBfieldResponse("name", Reply{}.rows));
}

}  // namespace
}  // namespace protocol
