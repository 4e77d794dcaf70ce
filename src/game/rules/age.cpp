/*
 * Counts whole years between two dates and names the age range.
 */
#include "game/rules/age.h"

#include <utility>

namespace game {

int ageOn(Date today, Date birth) {
    // Pairs compare the month first, then the day; on the birthday itself the year already counts.
    const bool birthdayIsToCome = std::pair(today.month, today.day) < std::pair(birth.month, birth.day);
    return today.year - birth.year - (birthdayIsToCome ? 1 : 0);
}

std::string ageRangeOf(int age) {
    if (age < 7) return "3to6";
    return age < 13 ? "7to12" : "13plus";
}

}  // namespace game
