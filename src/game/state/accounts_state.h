// The parts of V and of processFlags that online/ keeps for connecting and for the outside services.
#pragma once

#include <optional>
#include <string>

#include "engine/display.h"
#include "engine/timer.h"
#include "services/ads.h"

namespace game {

struct AccountsState {
    engine::Object hilightLater_D;
    bool getRewardForRegistration = false;  // the next wheel shows no prompt

    engine::Timer attributionWaitTimer;
    std::optional<services::AdEvent> eventFromAdRewarded;  // paid when the video closes
};

enum class SocialCommand { LOGIN, GET_USER_INFO, SHARE_LINK_DIALOG };

// Each runs at most once.
struct SocialCallbacks {
    engine::Action LOGIN;
    engine::Action LOGINFAILED;
    std::function<void(const std::string& profile)> GET_USER_INFO;
    engine::Action SHARE_LINK_DIALOG;
};

struct AccountsFlags {
    SocialCommand requestedFBCommand = SocialCommand::LOGIN;  // the network's events are read against it
    SocialCallbacks callbackListener;
    bool socialEmailWasWithheld = false;

    bool appsflyer = false;  // the attribution service has been started
    bool adNetworkIsInitialized = false;
    std::string notificationsToken;  // the last that the system delivered
    bool updateNotificationsTokenInDB = false;
};

}  // namespace game
