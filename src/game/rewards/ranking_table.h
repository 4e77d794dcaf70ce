// The worldwide ranking on the progress screen. It draws what the server client has, and draws again when a
// request that is under way has ended.
#pragma once

#include "engine/display.h"

namespace game {

void addRankingTable(engine::Group screen, double top);

}  // namespace game
