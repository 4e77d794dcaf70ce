// Connecting through Apple or Google. The game keeps nothing of a sign-in but the names and the address.
#pragma once

namespace game {

void appleSignIn();
void signInWithGoogle();

}  // namespace game
