#include "engine/network.h"
#include "engine/system.h"
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

class ShareSheetStandIn : public ShareSheet {
    // The game asks the player to check the network when there is no share pop-up, so without a network
    // there is none here.
    bool isAvailable() const override { return engine::hasNetworkConnection(); }

    void show(const SharePayload& payload, std::function<void(const ShareOutcome&)> listener) override {
        showStandInSheet("Share", payload.text + "\n" + payload.link + "\n" + payload.image.name,
                         {{"Send",
                           [listener] {
                               listener({"sent", "stand-in"});
                           }},
                          {"Fail", [listener] { listener({isOnIos() ? "sent" : "failed"}); }},
                          {"Cancel", [listener] { listener({"cancelled"}); }}},
                         payload.image);
    }

    // iOS reports a failed share as sent, but without an activity.
    static bool isOnIos() { return engine::deviceInfo().platform == "ios"; }
};

class StoreRatingStandIn : public StoreRating {
    void show(const std::string& iOSAppId, const std::string& androidAppPackageName) override {
        showStandInSheet(
            "Rate This App",
            "The store would ask for your rating of " + androidAppPackageName + " (" + iOSAppId + ").",
            {{"Close", nullptr}});
    }
};

}  // namespace

void addSharingStandIns(Services& services) {
    services.shareSheet = std::make_shared<ShareSheetStandIn>();
    services.storeRating = std::make_shared<StoreRatingStandIn>();
}

}  // namespace services
