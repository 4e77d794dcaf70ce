// Becoming a connected player, by whichever way.
#pragma once

#include <string>

namespace game {

// Marks the player as registered and saves that together with the reward of lives and gold, which fly in
// once the next screen has arrived. Does nothing for a player who is registered already.
void registerWithReward();

// The common end of every successful connect: registers, tells the server and moves on to the next screen.
void doSuccessfulRegistrationAndDoWhatsNext(const std::string& authType);

}  // namespace game
