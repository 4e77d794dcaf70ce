// Outside services for tests. Each notes what the game asks of it, and keeps the game's listener so that the
// test can answer when and how it likes.
#pragma once

#include <map>
#include <set>

#include "services/desktop/desktop_services.h"
#include "support/game_test.h"

namespace game {

// Keeps the latest listener only, so a second request replaces the first. Nothing is answered
// until the test calls `answer` itself.
struct ScriptedApple : services::AppleSignIn {
    void requestNameAndEmail(services::SignInListener listener) override { answer = std::move(listener); }

    services::SignInListener answer;
};

// Works as ScriptedApple does, and also keeps the client ids: none before setUp(), then the one
// for iOS followed by the one for Android.
struct ScriptedGoogle : services::GoogleSignIn {
    void setUp(const std::string& iOS, const std::string& android) override { clientIds = {iOS, android}; }
    void signIn(services::SignInListener listener) override { answer = std::move(listener); }

    std::vector<std::string> clientIds;
    services::SignInListener answer;
};

// A later sign-in overwrites the listener of an earlier one, so the count is what shows that the
// game asked twice. Calling `answer` before any sign-in throws std::bad_function_call.
struct ScriptedGameCenter : services::GameCenter {
    void signIn(std::function<void(const services::GameCenterReply&)> listener) override {
        ++signIns;
        answer = std::move(listener);
    }

    int signIns = 0;
    std::function<void(const services::GameCenterReply&)> answer;
};

// All events go through the one listener given to start(), so the game must have called that
// before a test uses grantLogin(), sendProfile() or closeDialog(). The calls from the game are
// only noted: a login() changes neither the token nor anything else until the test grants it.
struct ScriptedSocialNetwork : services::SocialNetwork {
    using Type = services::SocialEvent::Type;

    void start(std::function<void(const services::SocialEvent&)> listener) override {
        send = std::move(listener);
    }
    bool isReady() const override { return ready; }
    std::optional<std::string> accessToken() const override { return token; }
    void login(const std::vector<std::string>& permissions) override { logins.push_back(permissions); }
    // Path and fields are joined for easy comparison: "me" and "name" are noted as "me?name".
    void get(const std::string& path, const std::string& fields) override {
        requests.push_back(path + "?" + fields);
    }
    void showLinkDialog(const services::LinkShare& share) override { dialogs.push_back(share); }

    // The token is set before the event goes out, because the listener runs within this call and
    // may ask for accessToken() at once.
    void grantLogin() {
        token = "token";
        send({.type = Type::session, .phase = "login"});
    }
    // The text is passed on unparsed, so a test can also send a profile that is not valid JSON.
    void sendProfile(const std::string& json) const { send({.type = Type::request, .response = json}); }
    void closeDialog(const std::string& response) const {
        send({.type = Type::dialog, .response = response});
    }

    bool ready = true;
    std::optional<std::string> token;
    std::vector<std::vector<std::string>> logins;
    std::vector<std::string> requests;
    std::vector<services::LinkShare> dialogs;
    std::function<void(const services::SocialEvent&)> send;
};

// Registering for push is only counted. It neither sets the token nor sends an event, so a test
// that wants the registration to succeed does both itself.
struct ScriptedNotifications : services::Notifications {
    void open(const services::NotificationSetup&,
              std::function<void(const services::NotificationEvent&)> listener) override {
        send = std::move(listener);
    }
    std::string deviceToken() const override { return token; }
    void registerForPush() override { ++registrations; }
    // The id is the number of reminders now held: "reminder 1", then "reminder 2". After
    // cancelAll() the count begins again at 1, so ids are unique only between two such calls.
    std::string schedule(const services::LocalNotification& notification) override {
        scheduled.push_back(notification);
        return "reminder " + std::to_string(scheduled.size());
    }
    void cancelAll() override { scheduled.clear(); }

    std::string token;
    int registrations = 0;
    std::vector<services::LocalNotification> scheduled;
    std::function<void(const services::NotificationEvent&)> send;
};

// Each setup is kept, so a test can check its contents as well as how often the game started the
// service. A device id request is counted and stays unanswered until the test uses `send`.
struct ScriptedAttribution : services::Attribution {
    void start(const services::AttributionSetup& setup,
               std::function<void(const services::AttributionEvent&)> listener) override {
        starts.push_back(setup);
        send = std::move(listener);
    }
    void requestDeviceId() override { ++deviceIdRequests; }

    std::vector<services::AttributionSetup> starts;
    int deviceIdRequests = 0;
    std::function<void(const services::AttributionEvent&)> send;
};

// A count and not a flag, so that a test can tell one start from two.
struct ScriptedAnalytics : services::Analytics {
    void start() override { ++starts; }

    int starts = 0;
};

// An ad is loaded as soon as the game asks for it, with no event to say so. Showing it uses it up,
// and the game has to load that type again. Events other than "adOpened" are for the test to send.
struct ScriptedAdNetwork : services::AdNetwork {
    void enableDebugMode() override { debugMode = true; }
    std::string advertisingId() const override { return id; }
    void start(const std::string&, const std::string&,
               std::function<void(const services::AdEvent&)> listener) override {
        ++starts;
        send = std::move(listener);
    }
    void setMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }
    bool isLoaded(services::AdType type) const override { return loaded.contains(type); }
    void load(services::AdType type) override { loaded.insert(type); }
    // The type is taken out before the event goes out, so a listener that loads the next ad at
    // once does not lose it again. It does not check that an ad was loaded, and start() must have
    // come first, since `send` is empty until then.
    void show(services::AdType type) override {
        loaded.erase(type);
        shown.push_back(type);
        send({type, "adOpened"});
    }

    bool debugMode = false;
    std::string id = "untracked";
    int starts = 0;
    std::map<std::string, std::string> metadata;
    std::set<services::AdType> loaded;
    std::vector<services::AdType> shown;
    std::function<void(const services::AdEvent&)> send;
};

// A request leaves the decision as it is. To play a player who agrees, a test first changes
// `decision` and then calls `answer`, so that the game reads the new status when it is told.
struct ScriptedTracking : services::TrackingPermission {
    std::string status() const override { return decision; }
    void request(std::function<void()> answered) override { answer = std::move(answered); }

    std::string decision = "denied";
    std::function<void()> answer;
};

// The game with these in place of the stand-ins, but for the share sheet and the store's pop-up.
class ScriptedServicesTest : public GameTest {
protected:
    // The members below are initialised before this body runs, so the pointers are already set. A
    // derived test's constructor comes later still and finds the services in place.
    ScriptedServicesTest() {
        // Begins with the full desktop set, so that the services not replaced below still have
        // something behind them.
        services::Services& all = options.services.emplace(services::desktopServices());
        all.appleSignIn = apple;
        all.googleSignIn = google;
        all.gameCenter = gameCenter;
        all.socialNetwork = social;
        all.notifications = notifications;
        all.attribution = attribution;
        all.analytics = analytics;
        all.adNetwork = ads;
        all.trackingPermission = tracking;
    }

    // Held under their own types, so that tests reach the fields and helpers which the service
    // interfaces lack.
    std::shared_ptr<ScriptedApple> apple = std::make_shared<ScriptedApple>();
    std::shared_ptr<ScriptedGoogle> google = std::make_shared<ScriptedGoogle>();
    std::shared_ptr<ScriptedGameCenter> gameCenter = std::make_shared<ScriptedGameCenter>();
    std::shared_ptr<ScriptedSocialNetwork> social = std::make_shared<ScriptedSocialNetwork>();
    std::shared_ptr<ScriptedNotifications> notifications = std::make_shared<ScriptedNotifications>();
    std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
    std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
    std::shared_ptr<ScriptedAdNetwork> ads = std::make_shared<ScriptedAdNetwork>();
    std::shared_ptr<ScriptedTracking> tracking = std::make_shared<ScriptedTracking>();
};

}  // namespace game
