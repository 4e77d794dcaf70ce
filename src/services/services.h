// Every outside service that the game talks to, handed to it when the process starts.
#pragma once

#include <memory>

#include "services/ads.h"
#include "services/measurement.h"
#include "services/notifications.h"
#include "services/sharing.h"
#include "services/sign_in.h"
#include "services/social_network.h"

namespace services {

struct Services {
    std::shared_ptr<AppleSignIn> appleSignIn;
    std::shared_ptr<GoogleSignIn> googleSignIn;
    std::shared_ptr<GameCenter> gameCenter;
    std::shared_ptr<SocialNetwork> socialNetwork;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<TrackingPermission> trackingPermission;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<StoreRating> storeRating;
};

}  // namespace services
