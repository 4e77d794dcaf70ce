/*
 * Checks ages against a fixed day, 5 March 2026, around the birthday itself and around the limits
 * of the age ranges.
 */
#include "game/rules/age.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Age, TurnsOnTheBirthdayAndGivesTheRange) {
    const Date today{2026, 3, 5};
    // 31 February is in no calendar, but a player may have entered it, and it must still give an
    // age.
    const struct {
        Date birth;
        int age;
        const char* range;
    } cases[] = {
        {{2013, 3, 5}, 13, "13plus"}, {{2013, 3, 6}, 12, "7to12"}, {{2013, 2, 31}, 13, "13plus"},
        {{2013, 4, 1}, 12, "7to12"},  {{2019, 3, 5}, 7, "7to12"},  {{2019, 3, 6}, 6, "3to6"},
    };
    for (const auto& [birth, age, range] : cases) {
        EXPECT_EQ(ageOn(today, birth), age) << birth.year << '-' << birth.month << '-' << birth.day;
        EXPECT_EQ(ageRangeOf(age), range);
    }
}

}  // namespace
}  // namespace game
