// Push notifications, and the local ones that the game schedules for itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

struct NotificationEvent {
    enum class Type { remoteRegistration, remote, local };

    Type type = Type::local;
    std::string token;
    int badge = 0;
};

struct NotificationSetup {
    std::string cloudMessagingSenderId;
    std::vector<std::string> types;
};

struct LocalNotification {
    int secondsFromNow = 0;
    std::string text;
    int badge = 0;
    std::string sound;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void open(const NotificationSetup& setup,
                      std::function<void(const NotificationEvent&)> listener) = 0;
    // Empty while the device has none.
    virtual std::string deviceToken() const = 0;
    // The token comes later, as a remoteRegistration event.
    virtual void registerForPush() = 0;
    // Returns the notification's id.
    virtual std::string schedule(const LocalNotification& notification) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace services
