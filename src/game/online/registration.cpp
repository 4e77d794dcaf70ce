/*
 * Turns a successful connect into a registered player. doSuccessfulRegistrationAndDoWhatsNext
 * stores the auth type, registers with the reward, saves, sends the registration command and then
 * picks the next screen. The save comes after the first two steps so that it holds their results.
 */
#include "game/online/registration.h"

#include "game/frame/counters.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/online/web.h"
#include "game/rules/registration_entries.h"
#include "game/state/zprint.h"

namespace game {
namespace {

void goOnAfterConnecting() {
    if (!V.reachedTitleScreen) {
        go2(10, titleScreen);
    } else if (G.shownTutorial == 0) {
        go2(1, tutorialPane);
    } else if (G.questionModulesUnlocked.size() > 1) {
        go2(1, chooseQuestionsScreen);
    } else {
        go2(10, spinScreen);
    }
}

}  // namespace

void registerWithReward() {
    if (G.isConnected()) return;
    G.registration = 1;
    V.getRewardForRegistration = true;
    // Saved with the registration, so that a quit before the hearts and coins arrive loses nothing.
    go2(1.5 * V.transitionTime, giveNowFlyLater(V.goldForRegistration, V.livesForRegistration));
}

void doSuccessfulRegistrationAndDoWhatsNext(const std::string& authType) {
    zprint('a', "connected as " + authType);
    G.auth_type = authType;
    registerWithReward();
    // The reward is part of this save although its flight is delayed: giveNowFlyLater is called
    // while go2's arguments are evaluated, not when the delay ends.
    saveGame();
    sendCommand(Command::sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail);
    goOnAfterConnecting();
}

void checkIfConnectCompletedButNotValidated() {
    if (G.hasServerId() && !G.isConnected() && checkRegistrationFieldsAtStart(G)) {
        sendCommand(Command::waitingForValidationOnceThenResendEmail, 1000);
    }
}

}  // namespace game
