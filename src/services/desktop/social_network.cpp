#include <fmt/core.h>

#include "engine/timer.h"
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

class SocialNetworkStandIn : public SocialNetwork {
    using Type = SocialEvent::Type;

    void start(std::function<void(const SocialEvent&)> listener) override { listener_ = std::move(listener); }
    bool isReady() const override { return listener_ != nullptr; }
    std::optional<std::string> accessToken() const override { return token_; }

    void login(const std::vector<std::string>&) override {
        showStandInSheet("Facebook", "Log in as the made-up player Sam Sample?",
                         {{"Log In", [this] { logIn(true); }},
                          {"Withhold Email", [this] { logIn(false); }},
                          {"Fail", report({.type = Type::session, .phase = "loginFailed", .isError = true})},
                          {"Cancel", report({.type = Type::session, .phase = "loginCancelled"})}});
    }

    void get(const std::string&, const std::string&) override {
        const std::string profile =
            fmt::format(R"({{"name":"Sam Sample","id":"{}"{}}})", digitsOfThisDevice(),
                        sharesEmail_ ? R"(,"email":"sam@sarelune.example")" : "");
        engine::after(1, report({.type = Type::request, .response = profile}));
    }

    void showLinkDialog(const LinkShare& share) override {
        showStandInSheet(share.name, share.description + "\n" + share.link,
                         {{"Post", report({.type = Type::dialog, .response = "success"})},
                          {"Fail", report({.type = Type::dialog, .isError = true, .response = "error"})},
                          {"Cancel", report({.type = Type::dialog, .response = "cancelled"})}});
    }

    void logIn(bool sharesEmail) {
        token_ = "stand-in";
        sharesEmail_ = sharesEmail;
        listener_({.type = Type::session, .phase = "login"});
    }

    engine::Action report(const SocialEvent& event) {
        return [this, event] { listener_(event); };
    }

    std::function<void(const SocialEvent&)> listener_;
    std::optional<std::string> token_;
    bool sharesEmail_ = false;
};

}  // namespace

void addSocialNetworkStandIn(Services& services) {
    services.socialNetwork = std::make_shared<SocialNetworkStandIn>();
}

}  // namespace services
