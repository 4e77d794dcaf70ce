/*
 * Checks how an amount is split into a limited number of flights and how shares become percent
 * texts.
 */
#include <gtest/gtest.h>

#include "game/rules/flights.h"
#include "game/rules/percent.h"

namespace game {
namespace {

TEST(Flights, AreFewAndQuickAndAddUpExactly) {
    for (const int amount : {0, 1, 9, 10, 25, 509, 510, 123457, 1'000'000'000, -1, -50, -77}) {
        const Flights flights = planFlights(amount);
        int total = 0;
        // However large the amount or whatever its sign, the parts must add up to its absolute
        // value.
        for (int flight = 1; flight <= flights.count; ++flight) total += flights.valueOf(flight);
        EXPECT_EQ(total, std::abs(amount));
        EXPECT_LE(flights.count, 50) << amount;
        EXPECT_LE(flights.count * flights.pause, 5000) << amount;
    }
    // The first flight carries 15 of the 25, so the others share 10.
    EXPECT_EQ(planFlights(25).valueOf(1), 15);
    EXPECT_EQ(planFlights(-50).pause, 100);
}

TEST(Percent, IsCutToOneDecimal) {
    EXPECT_EQ(percentText(percentOf(2, 3)), "66.6%");
    // In floating point 0.29 * 100 falls just below 29, so plain cutting would show 28.9%.
    EXPECT_EQ(percentText(percentOf(29, 100)), "29%");
    EXPECT_EQ(percentText(percentOf(7, 7)), "100%");
    EXPECT_EQ(percentText(percentOf(0, 0)), "0%");
}

}  // namespace
}  // namespace game
