// How a change of gold or lives is split into the coins or hearts that fly.
#pragma once

namespace game {

struct Flights {
    int count = 0;
    int unit = 0;       // what each carries
    int remainder = 0;  // what the first carries besides
    double pause = 0;   // before each

    int valueOf(int flight) const { return flight == 1 ? unit + remainder : unit; }
};

// The values are positive for a gain and a loss alike, and add up to exactly the amount.
Flights planFlights(int amount);

// Gold that is still flying in is in the record, but not yet in the player's hand.
inline bool canAfford(int price, int gold, int goldStillLanding) {
    return price <= 0 || price <= gold - goldStillLanding;
}

}  // namespace game
