#include "services/desktop/stand_ins.h"

namespace services {
namespace {

class AdNetworkStandIn : public AdNetwork {
    void enableDebugMode() override {}
    std::string advertisingId() const override { return "00000000-0000-0000-0000-000000000000"; }
    void start(const std::string&, const std::string&,
               std::function<void(const AdEvent&)> listener) override {
        listener_ = std::move(listener);
    }
    void setMetadata(const std::string&, const std::string&) override {}

    // Rewarded videos load by themselves once the network has started.
    bool isLoaded(AdType type) const override {
        return listener_ && (type == AdType::rewardedVideo || interstitialLoaded_);
    }
    void load(AdType type) override { interstitialLoaded_ |= type == AdType::interstitial; }

    void show(AdType type) override {
        listener_({type, "adOpened"});
        const auto close = [this, type] { listener_({type, "adClosed"}); };
        const auto failAndClose = [this, type, close] {
            listener_({type, "adShowFailed"});
            close();
        };
        if (type == AdType::interstitial) {
            interstitialLoaded_ = false;
            showStandInSheet("Advert", "An advert would fill the screen now.",
                             {{"Close", close}, {"Fail", failAndClose}, {"Skip", close}});
            return;
        }
        const auto rewardAndClose = [this, type, close] {
            listener_({type, "adRewarded", "Gold", "3"});
            close();
        };
        showStandInSheet("Rewarded Video", "A video worth 3 gold would play now.",
                         {{"Watch to the End", rewardAndClose}, {"Fail", failAndClose}, {"Cancel", close}});
    }

    std::function<void(const AdEvent&)> listener_;
    bool interstitialLoaded_ = false;
};

class TrackingStandIn : public TrackingPermission {
    std::string status() const override { return status_; }

    void request(std::function<void()> answered) override {
        const auto decide = [this, answered](const char* status) {
            return [this, answered, status] {
                status_ = status;
                answered();
            };
        };
        showStandInSheet("Tracking", "Allow this game to track your activity?",
                         {{"Allow", decide("authorized")}, {"Do Not Allow", decide("denied")}});
    }

    std::string status_ = "notDetermined";
};

}  // namespace

void addAdStandIns(Services& services) {
    services.adNetwork = std::make_shared<AdNetworkStandIn>();
    services.trackingPermission = std::make_shared<TrackingStandIn>();
}

}  // namespace services
