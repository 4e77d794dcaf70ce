// The question that a player is asked when the server holds a game that this device has not taken back:
// restore it, or start over.
#pragma once

namespace game {

// At most once in a process. It waits until the player has passed the consent and the Game Center sign-in
// has been started.
void offerRestoreOnce();

// For an alert of the server's that takes the house ad away: that has no screen beneath it.
void leaveHouseAd();

}  // namespace game
