/*
 * Plays the ad network and the tracking prompt on a desktop. start() stores the listener, load()
 * and the clock decide what isLoaded() answers, and show() opens a sheet whose buttons send the
 * listener the events of an advert. The tracking half keeps the player's answer on the device and
 * reads it back at the first status().
 */
#include "engine/timer.h"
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

    // Rewarded videos load by themselves once the network has started, but for a while after the player
    // has said that none is to be had.
    bool isLoaded(AdType type) const override {
        // Showing an interstitial clears its flag, so the next one needs a load() of its own.
        if (type == AdType::interstitial) return listener_ && interstitialLoaded_;
        return listener_ && engine::clockTime() >= noVideoBefore_;
    }
    // Or-ing leaves a loaded interstitial loaded when a rewarded video is asked for.
    void load(AdType type) override { interstitialLoaded_ |= type == AdType::interstitial; }

    void show(AdType type) override {
        // Sent before the sheet is up, so it precedes whichever outcome is picked. start() must
        // have run, since calling an empty std::function throws.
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
        // The pause is set before the reward goes out, so a listener that asks isLoaded() at once
        // hears no. Set at 5000, it ends at 65000.
        const auto rewardWithNoneAfter = [this, rewardAndClose] {
            noVideoBefore_ = engine::clockTime() + timeWithoutVideos;
            rewardAndClose();
        };
        showStandInSheet("Rewarded Video",
                         "A video worth 3 gold would play now.\n\nAfter it, the network may have no other "
                         "video to offer for a minute.",
                         {{"Watch to the End", rewardAndClose},
                          {"Watch, Then None Loads", rewardWithNoneAfter},
                          {"Fail", failAndClose},
                          {"Cancel", close}});
    }

    static constexpr double timeWithoutVideos = 60000;

    std::function<void(const AdEvent&)> listener_;
    bool interstitialLoaded_ = false;
    double noVideoBefore_ = 0;
};

// The player's decision stays with the device, and the system does not ask again.
class TrackingStandIn : public TrackingPermission {
    std::string status() const override {
        // Read from the device once and then cached, hence the mutable field; the default is
        // cached but not kept.
        if (!status_) status_ = recall(keptDecision).value_or("notDetermined");
        return *status_;
    }

    void request(std::function<void()> answered) override {
        // Caches and keeps the answer before calling back, so that status() is already right
        // inside answered().
        const auto decide = [this, answered](const char* status) {
            return [this, answered, status] {
                status_ = status;
                remember(keptDecision, status);
                answered();
            };
        };
        showStandInSheet("Tracking", "Allow this game to track your activity?",
                         {{"Allow", decide("authorized")}, {"Do Not Allow", decide("denied")}});
    }

    static constexpr const char* keptDecision = "tracking";

    mutable std::optional<std::string> status_;
};

}  // namespace

void addAdStandIns(Services& services) {
    services.adNetwork = std::make_shared<AdNetworkStandIn>();
    services.trackingPermission = std::make_shared<TrackingStandIn>();
}

}  // namespace services
