/*
 * Checks how a ranking is read from server rows: which part of it is shown, which row is the
 * player's own and which rows may be listed. Row 1 holds the column names, so records begin at row
 * 2 and shorter rows simply lack their last columns.
 */
#include "game/rules/ranking_window.h"

#include <gtest/gtest.h>

#include "game/rules/player_identity.h"

namespace game {
namespace {

using protocol::Row;
constexpr auto null = std::nullopt;

TEST(RankingWindow, PutsThePlayerLastButOneWhenThereAreEnoughAbove) {
    // Row 22 less 8 is 14, so rows 14 to 23 are shown with the player in the ninth of ten places.
    // For row 4 the same sum is negative and the window starts at the first record, as it does
    // without an own row.
    EXPECT_EQ(firstRowOfWindow(22, 10), 14);  // ranked 100th of 80 to 120: from rank 92
    EXPECT_EQ(firstRowOfWindow(4, 10), 2);
    EXPECT_EQ(firstRowOfWindow(null, 10), 2);
}

TEST(RankingWindow, KnowsThePlayersOwnRow) {
    // An ID decides when the row has one. The names count only where the ID is open, which is
    // "none" for a device on Android and null for a player ID on iOS.
    const std::tuple<const char*, Row, bool> cases[] = {
        {"android", {"1", "my-device-id", null, null, null}, true},
        {"android", {"1", "none", "Ann", "Lee", null}, true},
        {"android", {"1", "another-device", "Ann", "Lee", "G:1234"}, false},
        {"android", {"1", null, "Ann", "Lee", null}, false},
        {"ios", {"1", "another-device", null, null, "G:1234"}, true},
        {"ios", {"1", "another-device", "Ann", "Lee", null}, true},
        {"ios", {"1", "another-device", "Ann", "Lee", "none"}, false},
        {"ios", {"1", null, null, null, null}, false},
    };
    SavedRecord player{
        .deviceID = "my-device-id", .firstName = "Ann", .lastName = "Lee", .iOSplayerID = "G:1234"};
    for (const auto& [platform, row, isOwn] : cases) {
        player.platform = platform;
        const protocol::Rows rows{{"rank", "deviceID", "firstName", "lastName", "iOSplayerID"}, row};
        EXPECT_EQ(findOwnRow(rows, player).has_value(), isOwn) << platform << testing::PrintToString(row);
    }
}

TEST(RankingWindow, ListsEachUsableRankOnceUnderTheRightName) {
    const protocol::Rows rows{{"rank", "level", "accuracy", "nickName", "facebook_ID", "iOSplayerName"},
                              {"1", "9", "50.5", "Ann", "12345678", "Pilgrim"},
                              {"1", "9", "50.5", "Twice", null, null},
                              {"2", "9", "50", "Ben", "12345678", "none"},
                              {"3", "9", "50", "Cid", "../../game.json", "Pilgrim"},
                              {"4", "high", "50", "Dan"},
                              {"5", "9", "50", null},
                              {}};
    RankingTable list;
    // The table ends at row 8, so the last two calls ask for rows that do not exist and must add
    // nothing.
    for (int row = firstRecordRow; row <= 10; ++row) addToRankingList(list, rows, row);

    std::string listed;
    for (const RankingRow& row : list) listed += row.nickName + ":" + row.facebook_ID + " ";
    // The player name from iOS goes before the nickname unless it is "none", and an ID that is not
    // a number becomes 0. The repeated rank, the level that is no number and the row without a
    // name are dropped.
    EXPECT_EQ(listed, "Pilgrim:12345678 Ben:12345678 Cid:0 ");
}

TEST(Nickname, IsCutSoThatItShowsNoAddress) {
    // A name with an at sign keeps just its first part, while ".ann.lee" has none and loses only
    // the leading dot.
    const std::pair<const char*, const char*> cases[] = {{"ann.lee@example.org", "ann"},
                                                         {"ann@example.org", "ann"},
                                                         {".ann.lee", "ann.lee"},
                                                         {".@ann", "ann"},
                                                         {"Ann Lee", "Ann Lee"}};
    for (const auto& [name, cut] : cases) EXPECT_EQ(cutNickname(name), cut);
}

}  // namespace
}  // namespace game
