// How an alert looks: a light card in the middle of the dimmed screen, with its buttons along the bottom.
#pragma once

#include "engine/dialogs.h"
#include "engine/display.h"

namespace engine {

Group newAlertView(Group parent, const Alert& alert, const AlertListener& onPress);

}  // namespace engine
