// The progress screen's icons that lead out of the game: two outside pages, and the rewarded video.
#pragma once

#include "engine/display.h"

namespace game {

void addLinkIcons(engine::Group screen);
void addRewardVideoIcon(engine::Group group);

}  // namespace game
