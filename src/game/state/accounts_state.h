// The parts of V and of processFlags that online/ keeps for connecting and for the outside services.
#pragma once

#include "engine/display.h"
#include "engine/timer.h"

namespace game {

struct AccountsState {
    engine::Object hilightLater_D;
    bool getRewardForRegistration = false;  // the next wheel shows no prompt
};

struct AccountsFlags {
    bool updateNotificationsTokenInDB = false;
};

}  // namespace game
