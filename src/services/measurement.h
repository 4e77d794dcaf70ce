// The services that tell the publisher where installs come from and how much the game is used.
#pragma once

#include <functional>
#include <string>

namespace services {

struct AttributionSetup {
    std::string appId;
    std::string devKey;
    bool debugLogging = false;
    bool hasUserConsent = false;
};

struct AttributionEvent {
    bool isError = false;
    std::string phase;
    std::string type;
    std::string json;  // the whole event, as the service delivered it
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void start(const AttributionSetup& setup,
                       std::function<void(const AttributionEvent&)> listener) = 0;
    // Answered by a further event.
    virtual void requestDeviceId() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start() = 0;
};

}  // namespace services
