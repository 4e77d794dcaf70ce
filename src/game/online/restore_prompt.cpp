/*
 * Asks whether to restore a saved game or start over, then sends the command for the choice.
 * offerRestoreOnce starts L_restorePrompt, which calls itself by timer until start-up has finished
 * and no Game Center sign-in is due. Starting over needs a second alert, and answering No there
 * leads to a restore.
 */
#include "game/online/restore_prompt.h"

#include <utility>

#include "game/frame/alerts.h"
#include "game/frame/screens.h"
#include "game/frame/startup.h"
#include "game/online/restore_overlay.h"
#include "game/online/web.h"

namespace game {
namespace {

void restoreShortly() {
    followUp(200, [] {
        // Set before the command goes: while it holds, accessDB refuses the updates that would
        // overwrite the copies being restored.
        processFlags.restoringGame = true;
        followUp(Command::restoreDeviceRecord);
    });
}

void L_answeredAreYouSure(int button) {
    enum { yes = 1, no };
    if (button == yes) {
        processFlags.startOver = true;
        setPauseMessage("Starting Over");
        followUp(Command::restoreEarnedAndPurchased);
    } else if (button == no) {
        setPauseMessage("Restoring Game");
        restoreShortly();
    }
}

void L_answeredNewGame(int button) {
    enum { startOver = 1, restore };
    if (button == alertCancelled) return;
    leaveHouseAd();
    if (button == startOver) {
        showAlert("New Game", "Are you sure you want to start over?", {"Yes", "No"}, L_answeredAreYouSure);
    } else if (button == restore) {
        restoreShortly();
    }
}

void L_restorePrompt() {
    V.noPromptToRestore = true;
    // The house ad at start stays meanwhile: only leaving it lets the router go on.
    if (!processFlags.finallyFinishedInit) {
        followUp(200, L_restorePrompt);
    } else if (gameCenterSignInIsDue()) {
        followUp(1000, L_restorePrompt);
    } else {
        leaveHouseAd();
        showAlert("New Game",
                  "Do you want to start a new game? This will cause you to lose your previous progress.",
                  {"Start Over", "Restore My Game"}, L_answeredNewGame);
    }
}

}  // namespace

void offerRestoreOnce() {
    // The flag is set before the waiting begins, so a second call during the wait starts no second
    // chain of timers.
    if (!std::exchange(processFlags.askedToRestore, true)) L_restorePrompt();
}

void leaveHouseAd() {
    if (!V.G_ad) return;
    removeAd();
    go2(1, titleScreen);
}

}  // namespace game
