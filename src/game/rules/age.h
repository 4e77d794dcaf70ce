// A player's age and age range, from the birth date that they entered.
#pragma once

#include <string>

namespace game {

// Not checked against the calendar: every month may have 31 days.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// In whole years.
int ageOn(Date today, Date birth);

// "3to6", "7to12" or "13plus".
std::string ageRangeOf(int age);

}  // namespace game
