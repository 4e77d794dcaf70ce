/*
 * Answers the game's sign-in requests for made-up players, through sheets on which each button
 * carries one finished reply. The Apple and Google sheets list their own successes and share the
 * two failures that showSignInSheet() adds; Game Center has a reply type of its own and builds its
 * sheet directly. The listener hears nothing until the player picks a button or dismisses the
 * sheet.
 */
#include "services/desktop/stand_ins.h"

namespace services {
namespace {

constexpr const char* givenName = "Sam";
constexpr const char* familyName = "Sample";
constexpr const char* address = "sam@sarelune.example";
// Apple hands out addresses of its own that forward to the player's, under this domain.
constexpr const char* relayAddress = "x7q2k9@privaterelay.appleid.com";

// The outcome holds its own copies, so it still works after the caller's listener and reply are
// gone.
Choice answering(const SignInListener& listener, const std::string& button, const SignInReply& reply) {
    return {button, [listener, reply] { listener(reply); }};
}

// Cancel stands last because dismissing a sheet counts as its last choice.
std::vector<Choice> failures(const SignInListener& listener) {
    return {answering(listener, "Fail", {.isError = true, .error = "The stand-in was told to fail."}),
            answering(listener, "Cancel", {.isError = true, .error = "The sign-in was cancelled."})};
}

void showSignInSheet(const std::string& provider, const std::string& text, std::vector<Choice> choices,
                     const SignInListener& listener) {
    // Failures go after the provider's choices, so a success stays first: Google's three make five
    // buttons, from Sign In to Cancel.
    for (Choice& failure : failures(listener)) choices.push_back(std::move(failure));
    showStandInSheet(provider, text, std::move(choices));
}

class AppleStandIn : public AppleSignIn {
    // Apple shares the name and the address at the first sign-in only, and may share a relay address.
    void requestNameAndEmail(SignInListener listener) override {
        // Signed In Before answers with a reply whose isError is false and whose three optionals
        // are unset: a success that shares nothing.
        showSignInSheet(
            "Sign in with Apple",
            "Sign in as the made-up player Sam Sample?\n\nApple gives the name and the address at the first "
            "sign-in only, and the player may hide the address behind one of Apple's.",
            {answering(listener, "Sign In",
                       {.givenName = givenName, .familyName = familyName, .email = address}),
             answering(listener, "Hide My Email",
                       {.givenName = givenName, .familyName = familyName, .email = relayAddress}),
             answering(listener, "Without Names", {.email = address}),
             answering(listener, "Signed In Before", {})},
            listener);
    }
};

class GoogleStandIn : public GoogleSignIn {
    // The client ids are ignored, so signIn() works without this call.
    void setUp(const std::string&, const std::string&) override {}
    void signIn(SignInListener listener) override {
        showSignInSheet(
            "Google Sign-In", "Sign in as the made-up player Sam Sample?",
            {answering(listener, "Sign In",
                       {.givenName = givenName, .familyName = familyName, .email = address}),
             answering(listener, "Withhold Email", {.givenName = givenName, .familyName = familyName}),
             answering(listener, "Without Names", {.email = address})},
            listener);
    }
};

class GameCenterStandIn : public GameCenter {
    void signIn(std::function<void(const GameCenterReply&)> listener) override {
        showStandInSheet("Game Center", "Sign in as the made-up player Pilgrim?",
                         {{"Sign In",
                           [listener] {
                               // The id follows from the device, so the same player comes back on
                               // each run.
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
