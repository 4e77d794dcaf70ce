// The ad-mediation service, and the iOS prompt that asks whether the player may be tracked.
#pragma once

#include <functional>
#include <string>

namespace services {

enum class AdType { interstitial, rewardedVideo };

struct AdEvent {
    AdType type = AdType::interstitial;
    std::string phase;  // "adOpened", "adRewarded", "adClosed" and others
    std::string rewardName;
    std::string rewardAmount;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void enableDebugMode() = 0;
    virtual std::string advertisingId() const = 0;
    virtual void start(const std::string& androidAppKey, const std::string& iOSAppKey,
                       std::function<void(const AdEvent&)> listener) = 0;
    virtual void setMetadata(const std::string& key, const std::string& value) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    virtual void load(AdType type) = 0;
    virtual void show(AdType type) = 0;
};

class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    // "notDetermined" until the player has answered.
    virtual std::string status() const = 0;
    virtual void request(std::function<void()> answered) = 0;
};

}  // namespace services
