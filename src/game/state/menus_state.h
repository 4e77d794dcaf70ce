// The parts of V and of processFlags that menus/ keeps.
#pragma once

#include "engine/display.h"
#include "engine/tween.h"

namespace game {

struct MenusState {
    bool introInProcess = false;
    bool reachedTitleScreen = false;
    engine::Object fbIcon_D, emailIcon_D;  // the title's connect prompts
};

struct MenusFlags {
    bool shownAdAlready = false;
    bool finallyFinishedInit = false;  // the router has passed the consent
    bool askForNotificationsOnlyOncePerSession = false;
};

}  // namespace game
