// English ordinals, for the date on a certificate.
#pragma once

#include <string>

namespace game {

// "1st", "12th", "22nd"
inline std::string dayWithOrdinal(int day) {
    const std::string number = std::to_string(day);
    if (day >= 11 && day <= 13) return number + "th";
    switch (day % 10) {
        case 1: return number + "st";
        case 2: return number + "nd";
        case 3: return number + "rd";
        default: return number + "th";
    }
}

}  // namespace game
