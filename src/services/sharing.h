// The system's share sheet and the store's rate-this-app pop-up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"

namespace services {

struct SharePayload {
    engine::File image;
    std::string text;
    std::string link;
    std::vector<std::string> excludedActivities;  // iOS only
};

struct ShareOutcome {
    std::string action;                   // "sent" when the player went through with it
    std::optional<std::string> activity;  // iOS: what it was sent with; absent when that failed
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool isAvailable() const = 0;
    virtual void show(const SharePayload& payload, std::function<void(const ShareOutcome&)> listener) = 0;
};

class StoreRating {
public:
    virtual ~StoreRating() = default;
    virtual void show(const std::string& iOSAppId, const std::string& androidAppPackageName) = 0;
};

}  // namespace services
