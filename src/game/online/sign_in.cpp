/*
 * Connects a player through Apple or Google. Each entry point starts a request whose listener, if
 * there was no error, stores the names and address and lets connectAs decide: with all of them
 * known it registers the player and moves on, otherwise it shows an alert. An unknown field holds
 * "none", which the checks compare against.
 */
#include "game/online/sign_in.h"

#include "game/frame/alerts.h"
#include "game/frame/framework.h"
#include "game/online/registration.h"
#include "game/rules/registration_entries.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// A provider may give these at the first sign-in only, so what it leaves out keeps its stored value.
void storeNamesAndAddress(const services::SignInReply& reply) {
    G.firstName = reply.givenName.value_or(G.firstName);
    G.lastName = reply.familyName.value_or(G.lastName);
    G.email = reply.email.value_or(G.email);
    saveGame();
}

bool namesAreKnown() { return G.firstName != "none" && G.lastName != "none"; }

void askToShareEmail(const char* button) {
    showNotice("Connect", "You must Share your Email to receive the many benefits.", button);
}

// False, with an alert to say so, when a name or the address is missing.
bool connectAs(const std::string& authType) {
    if (!namesAreKnown()) {
        askToShareEmail("OK");
        return false;
    }
    if (G.email == "none") {
        go2(100, [] { askToShareEmail("Okay"); });
        return false;
    }
    // A nickname that is already set stays. This comes before the registration because that saves
    // the game and informs the server.
    if (G.nickName == "none") G.nickName = PlayerName{G.firstName, G.lastName}.nickname();
    doSuccessfulRegistrationAndDoWhatsNext(authType);
    return true;
}

void onAppleReply(const services::SignInReply& reply) {
    if (reply.isError) return;
    storeNamesAndAddress(reply);
    if (namesAreKnown() && !V.appleRelayLabel.empty() && contains(G.email, V.appleRelayLabel)) {
        // A relay address counts as a missing one: connectAs then finds "none" and asks for the
        // email instead of registering.
        G.email = "none";
        saveGame();
    }
    connectAs("ASI");
}

void onGoogleReply(const services::SignInReply& reply) {
    // Comes before the error branch, so that a failed sign-in does not leave the wait message up.
    destroyG_pleaseWait();
    if (reply.isError) {
        zprint('G', "the sign-in failed: " + reply.error);
        showNotice("Error Sign In", reply.error, "Ok");
        return;
    }
    storeNamesAndAddress(reply);
    // On false connectAs has arranged its own alert, so success is announced only on true.
    if (connectAs("GGL")) go2(100, [] { showNotice("Sign In", "Google Sign In Successful!", "Okay"); });
}

}  // namespace

void appleSignIn() { processFlags.services.appleSignIn->requestNameAndEmail(onAppleReply); }

void signInWithGoogle() {
    services::GoogleSignIn& google = *processFlags.services.googleSignIn;
    google.setUp(V.googleClientIdIOS, V.googleClientIdAndroid);
    if (!G.inSimulator()) showPleaseWait("Please wait...");
    google.signIn(onGoogleReply);
}

}  // namespace game
