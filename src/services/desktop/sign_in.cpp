#include "services/desktop/stand_ins.h"

namespace services {
namespace {

void showSignInSheet(const std::string& provider, const SignInListener& listener) {
    const auto answer = [listener](const SignInReply& reply) {
        return [listener, reply] { listener(reply); };
    };
    showStandInSheet(
        provider, "Sign in as the made-up player Sam Sample?",
        {{"Sign In", answer({.givenName = "Sam", .familyName = "Sample", .email = "sam@sarelune.example"})},
         {"Withhold Email", answer({.givenName = "Sam", .familyName = "Sample"})},
         {"Fail", answer({.isError = true, .error = "The stand-in was told to fail."})},
         {"Cancel", answer({.isError = true, .error = "The sign-in was cancelled."})}});
}

class AppleStandIn : public AppleSignIn {
    void requestNameAndEmail(SignInListener listener) override {
        showSignInSheet("Sign in with Apple", listener);
    }
};

class GoogleStandIn : public GoogleSignIn {
    void setUp(const std::string&, const std::string&) override {}
    void signIn(SignInListener listener) override { showSignInSheet("Google Sign-In", listener); }
};

class GameCenterStandIn : public GameCenter {
    void signIn(std::function<void(const GameCenterReply&)> listener) override {
        showStandInSheet("Game Center", "Sign in as the made-up player Pilgrim?",
                         {{"Sign In",
                           [listener] {
                               listener({"signed in", "G:" + digitsOfThisDevice(), "Pilgrim"});
                           }},
                          {"Fail", [listener] { listener({"failed"}); }},
                          {"Cancel", [listener] { listener({"cancelled"}); }}});
    }
};

}  // namespace

void addSignInStandIns(Services& services) {
    services.appleSignIn = std::make_shared<AppleStandIn>();
    services.googleSignIn = std::make_shared<GoogleStandIn>();
    services.gameCenter = std::make_shared<GameCenterStandIn>();
}

}  // namespace services
