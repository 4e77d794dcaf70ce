// How score, gold, lives and levels change during play. Coins, hearts and level icons fly between the icon
// bar and the bottom of the screen; a gain counts when it arrives, a loss when it leaves. Each is saved, and
// the server is told after the last.
#pragma once

namespace game {

void addOneToScore();

// A payment that the player cannot afford opens the get-more screen instead, and gives false.
bool addToGold(int addThis);
bool canPay(int price);

void addToLives(int addThis);
void addToLevel(int addThis);

}  // namespace game
