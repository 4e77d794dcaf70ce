// Asking the player to rate the game and to share it. The wheel decides when.
#include "game/frame/alerts.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/rewards/sharing.h"
#include "game/state/savedgame.h"
#include "game/state/variables.h"

namespace game {
namespace {

// An unchanged rating returns early, so repeating an answer neither saves nor sends anything.
void setRating(const std::string& rating) {
    if (G.rating == rating) return;
    G.rating = rating;
    saveGame();
    sendCommand(Command::updateMainGameVariables);
}

// Buttons count from 1 in the order of their labels, so 1 is Yes and 2 is No. Any other number
// leaves the rating as it was, and so does Yes in the simulator.
void L_ratingAnswered(int button) {
    if (button == 1 && !G.inSimulator()) {
        setRating("Yes");
        processFlags.services.storeRating->show(V.iOSAppId, V.androidAppPackageName);
    }
    if (button == 2) setRating("Not again");
}

}  // namespace

void askForRating() {
    engine::showNativeAlert(
        {"Game Rating", "Does this game deserve a 5-Star Rating?", {"Yes", "No"}, L_ratingAnswered});
}

void askForShare() {
    if (isSelfPlaying()) return;
    // Read before the flag is set below: the first request offers "Not Now", and later ones offer
    // "No". A self-playing game returns earlier and does not use up the first request.
    const std::string refusal = processFlags.sharedWithFriendsRequest ? "No" : "Not Now";
    processFlags.sharedWithFriendsRequest = true;
    engine::showNativeAlert({"Share with Friends",
                             "Will you please share this game with your friends?",
                             {"Yes", refusal},
                             [](int button) {
                                 if (button == 1) doDeviceShareButIfFBthenChooseDeviceOrFBshare();
                             }});
}

}  // namespace game
