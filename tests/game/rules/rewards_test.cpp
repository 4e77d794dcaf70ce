/*
 * Checks the day ordinals and the wisdom breaks: when one is due, which entry follows and how its
 * verses are cited.
 */
#include <gtest/gtest.h>

#include "game/rules/ordinal.h"
#include "game/rules/wisdom.h"

namespace game {
namespace {

TEST(Ordinal, FollowsTheLastDigitExceptInTheTeens) {
    for (const std::string day :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "30th"}) {
        EXPECT_EQ(dayWithOrdinal(std::stoi(day)), day);
    }
}

// Level 8 is due with 7 levels in all but not with 6, so both arguments have to qualify.
TEST(Wisdom, ComesAtEveryThirdLevelAfterSixInAll) {
    EXPECT_TRUE(wisdomBreakIsDue(6, 7));
    EXPECT_TRUE(wisdomBreakIsDue(8, 7));
    EXPECT_TRUE(wisdomBreakIsDue(15, 7));
    EXPECT_FALSE(wisdomBreakIsDue(8, 6));
    EXPECT_FALSE(wisdomBreakIsDue(9, 7));
    EXPECT_FALSE(wisdomBreakIsDue(20, 9));
}

TEST(Wisdom, WrapsAfterAYearOrAtTheEndOfAShortList) {
    // Entries count from 1 and never pass 366, even in a list of 400.
    EXPECT_EQ(nextWisdomEntry(365, 400), 366);
    EXPECT_EQ(nextWisdomEntry(366, 400), 1);
    EXPECT_EQ(nextWisdomEntry(3, 3), 1);
    EXPECT_EQ(nextWisdomEntry(200, 3), 1);
}

TEST(Wisdom, CitesTheUsableEntriesFromFirstVerseToLast) {
    // Book 67, an entry without verses, a bare number and a chapter given as text are dropped,
    // which leaves three.
    const auto list =
        decodeWisdomList(R"([[43, [[3, 16]]], [67, [[1, 1]]], [20, [[3, 5], [3, 6]]], [1, []], 7,
                                           [1, [["1", 1]]], [1, [[1, 31], [9, 9], [2, 1]]]])");
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(verseRangeText(list[1]), "3:16");
    EXPECT_EQ(verseRangeText(list[2]), "3:5-6");
    EXPECT_EQ(verseRangeText(list[3]), "1:31-2:1");
    EXPECT_TRUE(decodeWisdomList("[[43, [[3,").empty());
}

}  // namespace
}  // namespace game
