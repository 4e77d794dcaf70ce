// The social network's client: connecting through it, and sharing a link. One command is pending at a time;
// the player is logged in first where that is needed, and the network's events are read against the command.
#include <utility>

#include "game/frame/alerts.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/online/registration.h"
#include "game/rules/registration_entries.h"
#include "game/state/json.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Carries out logins, profile requests and shares by way of one pending command and a set of
// callbacks. loginToFacebook and shareOnFacebook store their callbacks first, then
// enforceFacebookLoginAndPermissions either logs in or goes straight on. Answers arrive in
// facebookListener, which heeds a request or dialog event only when it fits the pending command. A
// profile with a name and an address ends in registration and the LOGIN callback, while a failed
// login or a timeout runs LOGINFAILED.
constexpr double longestPleaseWait = 20000;

struct Profile {
    std::string name;
    std::string id;     // empty when the network gave none
    std::string email;  // likewise
};

services::SocialNetwork& network() { return *processFlags.services.socialNetwork; }
SocialCallbacks& callbacks() { return processFlags.callbackListener; }
bool isPending(SocialCommand command) { return processFlags.requestedFBCommand == command; }

// The slot is emptied before the call, so a second event finds nothing to run, and a callback that
// stores a new one does not have it wiped afterwards. An empty slot is passed over.
void runOnce(Action& callback) {
    if (const Action action = std::exchange(callback, nullptr)) action();
}

// The command runner

void openLinkDialog() {
    // Taken out as it is read, so the verses go into one share only and the next falls back to the
    // general text.
    const std::string verses = std::exchange(V.verseTextToShare, "");
    network().showLinkDialog({.name = "Facebook Share",
                              .link = V.deviceShareURLlink,
                              .description = verses.empty() ? V.deviceShareText : verses});
}

void afterGetFacebookUserInfo(const std::string& response);

void getFacebookUserInfo() {
    // Replaces LOGIN as the pending command; without this the listener would ignore the reply.
    // Command and handler are both set before the request goes out.
    processFlags.requestedFBCommand = SocialCommand::GET_USER_INFO;
    callbacks().GET_USER_INFO = afterGetFacebookUserInfo;
    network().get("me", "name,email");
}

void goOnLoggedIn() {
    if (isPending(SocialCommand::SHARE_LINK_DIALOG)) {
        openLinkDialog();
    } else {
        getFacebookUserInfo();
    }
}

void enforceFacebookLoginAndPermissions(SocialCommand command) {
    processFlags.requestedFBCommand = command;
    // The command stays pending but nothing is sent. loginToFacebook makes the same test after
    // this call, to give up at once.
    if (!network().isReady()) return;

    // For a login, holding a token is not enough: if no address is known, or the last profile came
    // without one, the player logs in again with the email permission. Sharing needs the token
    // alone.
    const bool lacksEmail = G.email == "none" || processFlags.socialEmailWasWithheld;
    if (!network().accessToken() || (command == SocialCommand::LOGIN && lacksEmail)) {
        network().login({"email"});
    } else {
        goOnLoggedIn();
    }
}

// Connecting

// The player stays where they are, and can try again.
void giveUpConnecting() {
    destroyG_pleaseWait();
    runOnce(callbacks().LOGINFAILED);
}

// A network that never answers has failed too, and the button that started the login works again.
void L_loginTimedOut() {
    L_nowRemoveG_pleaseWait();
    runOnce(callbacks().LOGINFAILED);
}

void onLoginFailed() {
    // Tested before giveUpConnecting, which empties the slot. When a timeout has already used the
    // callback, a late failure therefore does not change the screen.
    if (callbacks().LOGINFAILED) go2(1, titleScreen);
    giveUpConnecting();
}

std::optional<Profile> decodeProfile(const std::string& response) {
    const Json record = parseJson(response);
    const auto textOf = [&](const char* member) {
        // A member that is missing, null or of another type becomes an empty string instead of
        // throwing. Only an empty name makes the whole profile unusable.
        return record.contains(member) && record[member].is_string() ? record[member].get<std::string>() : "";
    };
    const Profile profile{textOf("name"), textOf("id"), textOf("email")};
    if (profile.name.empty()) return std::nullopt;
    return profile;
}

void storeNamesAndId(const Profile& profile) {
    const PlayerName name = splitName(profile.name);
    G.firstName = name.first;
    G.lastName = name.last;
    // A nickname that is already set is kept, while the first and last names are overwritten at
    // each login.
    if (G.nickName == "none") G.nickName = name.nickname();
    // An id that is not made of digits is stored as "0", and the photo is then asked for with that
    // value.
    G.facebook_ID = isDigits(profile.id) ? profile.id : "0";
    getFBphoto(G.facebook_ID);
    saveGame();
}

void cantGetEmailFromFB() {
    showNativeAlert({"Facebook Connect",
                     "Because you have declined to provide your email address, you must login to Facebook "
                     "again with email permission.",
                     {"Okay"},
                     [](int) {
                         V.fbIcon_D.setEnabled(true);
                         go2(10, titleScreen);
                     }});
}

void afterGetFacebookUserInfo(const std::string& response) {
    const auto profile = decodeProfile(response);
    if (!profile) {
        giveUpConnecting();
        return;
    }
    storeNamesAndId(*profile);
    destroyG_pleaseWait();

    // Set from each usable profile, so a later login that brings an address clears it. Until then
    // it makes the next login ask for the permission again. The names and id have been saved by
    // this point, even when the address is withheld.
    processFlags.socialEmailWasWithheld = profile->email.empty();
    if (processFlags.socialEmailWasWithheld) {
        cantGetEmailFromFB();
        return;
    }
    G.email = profile->email;
    // An account made with either of these types keeps it: "ASI" becomes "ASI+FB". Any other type
    // is replaced by plain "FB".
    const bool addsToProvider = G.auth_type == "ASI" || G.auth_type == "GGL";
    doSuccessfulRegistrationAndDoWhatsNext(addsToProvider ? G.auth_type + "+FB" : "FB");
    runOnce(callbacks().LOGIN);
}

void onProfileReply(const services::SocialEvent& event) {
    // Taking the handler out first means that a repeated reply finds none and is dropped.
    const auto waiting = std::exchange(callbacks().GET_USER_INFO, nullptr);
    if (!waiting) return;
    if (event.isError) {
        giveUpConnecting();
    } else {
        waiting(event.response);
    }
}

void facebookListener(const services::SocialEvent& event) {
    using Type = services::SocialEvent::Type;
    if (event.type == Type::session) {
        zprint('E', "session: " + event.phase);
        if (event.phase == "login") {
            goOnLoggedIn();
        } else {
            onLoginFailed();
        }
    } else if (event.type == Type::request && isPending(SocialCommand::GET_USER_INFO)) {
        onProfileReply(event);
    } else if (event.type == Type::dialog && isPending(SocialCommand::SHARE_LINK_DIALOG)) {
        if (contains(event.response, "success")) runOnce(callbacks().SHARE_LINK_DIALOG);
    }
}

void shareOnFacebook(Action listener) {
    callbacks().SHARE_LINK_DIALOG = std::move(listener);
    enforceFacebookLoginAndPermissions(SocialCommand::SHARE_LINK_DIALOG);
}

}  // namespace

void initFacebook() { network().start(facebookListener); }

void loginToFacebook(Action listener, Action loginFailedListener) {
    showPleaseWait("Please wait...");
    after(longestPleaseWait, V.G_pleaseWait, L_loginTimedOut);

    // Attempts are counted only while the player has no sign-in type, and the count is sent before
    // the outcome is known.
    if (G.auth_type.empty()) {
        ++G.fbLoginAttempts;
        sendCommand(Command::updateMainGameVariables);
    }
    callbacks().LOGIN = std::move(listener);
    callbacks().LOGINFAILED = std::move(loginFailedListener);
    enforceFacebookLoginAndPermissions(SocialCommand::LOGIN);
    // The callbacks must be stored by now, because giving up runs the failure callback at once and
    // so enables the button again.
    if (!network().isReady()) giveUpConnecting();
}

void fbShare(Object button) {
    playClick();
    showSharing();
    // The share counts now, whether or not the post is made.
    G.share = "Yes";
    addOneToFriendsInvited();

    const auto posted = [button] {
        button.setEnabled(true);
        showNotice("SHARE", "Link Posted Successfully!", "Ok");
    };
    // The simulator goes straight to the success notice without using the network.
    if (G.inSimulator()) {
        posted();
    } else {
        shareOnFacebook(posted);
    }
    saveGame();
    sendCommand(Command::updateMainGameVariables);
    // The button comes back after a second even if no success is ever reported, so a cancelled
    // dialog does not leave it disabled.
    enableAfter(1000, button);
}

}  // namespace game
