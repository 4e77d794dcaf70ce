/*
 * Plays the social network with one made-up player. start() takes the listener and restores a kept
 * login, login() lets the player choose what profile there will be, and get() builds its JSON from
 * that choice. Session and dialog events come from the sheets, request events from a timer, and
 * all go to the one listener, so start() has to come first.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/timer.h"
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

// What the next profile request brings.
enum class Profile { whole, withoutEmail, withoutId, failure };

constexpr const char* keptLogin = "social-login";
constexpr const char* withEmail = "with email";
constexpr const char* withoutEmail = "without email";

class SocialNetworkStandIn : public SocialNetwork {
    using Type = SocialEvent::Type;

    // The network keeps the player logged in from one launch to the next.
    void start(std::function<void(const SocialEvent&)> listener) override {
        listener_ = std::move(listener);
        const std::optional<std::string> login = recall(keptLogin);
        if (login == withEmail || login == withoutEmail) {
            token_ = "stand-in";
            profile_ = login == withEmail ? Profile::whole : Profile::withoutEmail;
        }
    }
    bool isReady() const override { return listener_ != nullptr; }
    std::optional<std::string> accessToken() const override { return token_; }

    void login(const std::vector<std::string>&) override {
        showStandInSheet(
            "Facebook",
            "Log in as the made-up player Sam Sample?\n\nThe network then sends the player's profile: with "
            "or without the address or the id, or it fails to send it once.",
            {{"Log In", [this] { logIn(Profile::whole); }},
             {"Withhold Email", [this] { logIn(Profile::withoutEmail); }},
             {"Profile Without Id", [this] { logIn(Profile::withoutId); }},
             {"Profile Fails", [this] { logIn(Profile::failure); }},
             {"Fail", report({.type = Type::session, .phase = "loginFailed", .isError = true})},
             {"Cancel", report({.type = Type::session, .phase = "loginCancelled"})}});
    }

    void get(const std::string&, const std::string&) override {
        // Reads and clears the flag in one step: the first request after such a login fails and
        // the next brings the whole profile.
        if (std::exchange(failsOnce_, false)) {
            engine::after(1, report({.type = Type::request, .isError = true, .response = "{}"}));
            return;
        }
        // Each part brings its own leading comma, so the JSON stays valid when one is left out:
        // without the address it ends after the id.
        const std::string id =
            profile_ == Profile::withoutId ? "" : fmt::format(R"(,"id":"{}")", digitsOfThisDevice());
        const std::string email =
            profile_ == Profile::withoutEmail ? "" : R"(,"email":"sam@sarelune.example")";
        engine::after(
            1, report({.type = Type::request, .response = R"({"name":"Sam Sample")" + id + email + "}"}));
    }

    // A cancelled post has isError false, so only the response tells it from a made one.
    void showLinkDialog(const LinkShare& share) override {
        showStandInSheet(share.name, share.description + "\n" + share.link,
                         {{"Post", report({.type = Type::dialog, .response = "success"})},
                          {"Fail", report({.type = Type::dialog, .isError = true, .response = "error"})},
                          {"Cancel", report({.type = Type::dialog, .response = "cancelled"})}});
    }

    void logIn(Profile profile) {
        // State comes before the event, so a listener that calls accessToken() or get() at once
        // sees the new login.
        token_ = "stand-in";
        failsOnce_ = profile == Profile::failure;
        profile_ = failsOnce_ ? Profile::whole : profile;
        // Only the address choice is kept: a login without the id comes back with it after a
        // restart.
        remember(keptLogin, profile_ == Profile::withoutEmail ? withoutEmail : withEmail);
        listener_({.type = Type::session, .phase = "login"});
    }

    engine::Action report(const SocialEvent& event) {
        return [this, event] { listener_(event); };
    }

    std::function<void(const SocialEvent&)> listener_;
    std::optional<std::string> token_;
    Profile profile_ = Profile::whole;
    bool failsOnce_ = false;
};

}  // namespace

void addSocialNetworkStandIn(Services& services) {
    services.socialNetwork = std::make_shared<SocialNetworkStandIn>();
}

}  // namespace services
