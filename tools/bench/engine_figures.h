// The engine by itself, under scenes of the game's kind.
#pragma once

#include "bench/frame_meter.h"

namespace bench {

// 3,000 tweened shapes over a turning backdrop: 750 drifting circles, 1,500 stars, 400 circles and 350 lines.
FrameFigures measureShapes();

// How many times faster than real time the clock can be stepped, frame by frame, with 750 drifting circles.
double measureClockSpeed();

}  // namespace bench
