// The little coin on a control that says what the control costs.
#pragma once

#include <string>

#include "game/frame/widgets.h"

namespace game {

// At the lower right of the control. Returns the group of coin and label.
Group addPriceBadge(Object control, const std::string& label, Color labelColor);

}  // namespace game
