// The row of help under a question: the Bible, more time, the bomb and the bolt.
#pragma once

#include "engine/display.h"

namespace game {

double powerUpRowTop();

// Priced by the panes that are shown. With the hint, an arrow points at the first that was never used.
void addPowerUps(engine::Group screen, int panesShown, bool withHint);

// Around the icons that can be used.
void addPowerUpHalosOnce();

}  // namespace game
