// The parts of V and of processFlags that menus/ keeps.
#pragma once

#include <optional>

#include "engine/display.h"
#include "engine/timer.h"

namespace game {

struct MenusState {
    engine::Object bg_color_D;  // turns behind the drifting circles
    engine::Object botRect;
    bool firstAndOnlyAdDisplay = false;
    bool introInProcess = false;
    bool reachedTitleScreen = false;
    engine::Object fbIcon_D, emailIcon_D;  // the title's connect prompts, each with its halo
    std::optional<double> lastTimeHelpIconPressed;
};

struct MenusFlags {
    engine::Timer movingCirclesTimer;
    bool shownAdAlready = false;
    bool finallyFinishedInit = false;  // the router has passed the consent
    bool askForNotificationsOnlyOncePerSession = false;
};

}  // namespace game
