// The stand-ins that the player never sees. They answer as their services would, and send nothing anywhere.
#include <fmt/core.h>

#include "engine/timer.h"
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

constexpr const char* keptToken = "push-token";

// Takes reminders and never shows them: they are meant for when the game is not running. The push token,
// once given, stays with the device, as a real one does.
class NotificationsStandIn : public Notifications {
    void open(const NotificationSetup&, std::function<void(const NotificationEvent&)> listener) override {
        listener_ = std::move(listener);
        token_ = recall(keptToken).value_or("");
    }
    std::string deviceToken() const override { return token_; }
    void registerForPush() override {
        engine::after(1, [this] {
            token_ = "stand-in-" + digitsOfThisDevice();
            remember(keptToken, token_);
            listener_({.type = NotificationEvent::Type::remoteRegistration, .token = token_});
        });
    }
    std::string schedule(const LocalNotification&) override { return std::to_string(++scheduled_); }
    void cancelAll() override { scheduled_ = 0; }

    std::function<void(const NotificationEvent&)> listener_;
    std::string token_;
    int scheduled_ = 0;
};

class AttributionStandIn : public Attribution {
    void start(const AttributionSetup&, std::function<void(const AttributionEvent&)> listener) override {
        listener_ = std::move(listener);
        report(1, "init", "");
        report(500, "received", "attribution");
    }
    void requestDeviceId() override { report(1, "received", "deviceId"); }

    void report(double delay, const std::string& phase, const std::string& type) {
        const std::string json =
            fmt::format(R"({{"provider":"stand-in","isError":false,"phase":"{}","type":"{}"}})", phase, type);
        engine::after(delay,
                      [this, event = AttributionEvent{false, phase, type, json}] { listener_(event); });
    }

    std::function<void(const AttributionEvent&)> listener_;
};

class AnalyticsStandIn : public Analytics {
    void start() override {}
};

}  // namespace

void addBackgroundStandIns(Services& services) {
    services.notifications = std::make_shared<NotificationsStandIn>();
    services.attribution = std::make_shared<AttributionStandIn>();
    services.analytics = std::make_shared<AnalyticsStandIn>();
}

}  // namespace services
