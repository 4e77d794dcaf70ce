// A desktop has none of the outside services, so each has a stand-in. One that faces the player is a sheet
// that says what it is and lets the player choose the outcome; none reaches a real provider.
#pragma once

#include "engine/dialogs.h"
#include "services/services.h"

namespace services {

Services desktopServices();

// As opposed to an alert of the game's own. The first choice of every sheet is the one that succeeds.
bool isStandInSheet(const engine::Alert& alert);

}  // namespace services
