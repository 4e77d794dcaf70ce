// The end of a module, played out on the progress screen in place of Continue: cheers, and a choice between
// playing it again and playing another.
#pragma once

#include "engine/display.h"

namespace game {

void gameOverPanel(engine::Group progressScreen);

}  // namespace game
