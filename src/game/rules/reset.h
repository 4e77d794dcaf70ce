// Setting progress back. Neither rule touches the score or the certificates.
#pragma once

#include "game/state/savedgame.h"

namespace game {

// Lives and gold become at least those of a new player.
void raiseLivesAndGoldToDefaults(SavedRecord& record);

// For playing a finished module again.
void resetCurrentModule(SavedRecord& record);

// For starting over instead of restoring the server's copy.
void resetAllModules(SavedRecord& record);

}  // namespace game
