// The wheel itself: how it is drawn, how it spins, and what follows when it stops.
#pragma once

#include "engine/display.h"

namespace game {

// With its stands, the SPIN hint and the module's line below it. A touch spins it.
void addWheel(engine::Group screen);

// No question is left, whatever the answered count says: the count is made to agree, and progress follows.
void leaveWheelOfFinishedModule();

}  // namespace game
