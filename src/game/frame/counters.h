// How score, gold, lives and levels change during play. Coins, hearts and level icons fly between the icon
// bar and the bottom of the screen. Gold and lives change in the record at once, so that a quit or a crash
// while they fly loses nothing and pays nothing twice; the bar catches up as they fly, showing a gain when
// it arrives and a loss when it leaves. A level counts when its icon arrives. The server is told after the
// last.
#pragma once

#include "engine/timer.h"

namespace game {

void addOneToScore();

// A payment that the player cannot afford opens the get-more screen instead, and gives false.
bool addToGold(int addThis);
bool canPay(int price);

void addToLives(int addThis);
void addToLevel(int addThis);

// Gold and lives given now whose coins and hearts fly later: both are in the record, saved together, when
// this returns, and the bar shows them once the returned step has run. Run it once.
[[nodiscard]] engine::Action giveNowFlyLater(int gold, int lives);

// What the icon bar shows: the record, less what is still on its way in, plus what has still to leave.
int shownGold();
int shownLives();

}  // namespace game
