// A desktop has none of the outside services, so each has a stand-in. One that faces the player is a sheet
// that says what it is and lets the player choose the outcome; none reaches a real provider.
#pragma once

#include "services/services.h"

namespace services {

Services desktopServices();

}  // namespace services
