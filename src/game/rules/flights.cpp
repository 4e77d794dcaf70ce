/*
 * Splits an amount into at most 50 flights of equal value, with whatever is left over riding on
 * the first.
 */
#include "game/rules/flights.h"

#include <algorithm>
#include <cstdlib>

namespace game {

Flights planFlights(int amount) {
    constexpr int mostFlights = 50;
    constexpr double usualPause = 250;
    constexpr double longestRun = 5000;

    const int total = std::abs(amount);
    if (total == 0) return {.pause = usualPause};

    const int step = amount > 9 ? 10 : 1;
    const int count = std::min(total / step, mostFlights);
    // 1234 gives 50 flights of 20, with 234 left over.
    const int unit = total / step / count * step;
    return {count, unit, total - count * unit, std::min(usualPause, longestRun / count)};
}

}  // namespace game
