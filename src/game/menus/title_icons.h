// The round icons of the title screen: the two columns at its sides, and the prompts to connect an account.
#pragma once

#include "engine/display.h"

namespace game {

void addTitleIcons(engine::Group screen);

// Those that apply to this player, from `top` down. Gives where they end: `top` itself when there are none.
double addConnectPrompts(engine::Group screen, double top);

}  // namespace game
