// Lives and gold that come without a payment: the daily refill, and the reward for watching a video.
#include "game/frame/counters.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/state/text.h"

namespace game {

void addLivesEveryDayIfZero() {
    if (G.lives < 1 && G.lastDayPlayed != todaysDayKey()) {
        G.lives = V.freeLivesTomorrow;
        G.lastDayPlayed = todaysDayKey();
        saveGame();
    }

    // The player is back, so the reminders to come back are no longer needed.
    if (G.localNotifications != "none") {
        processFlags.services.notifications->cancelAll();
        G.localNotifications = "none";
        saveGame();
    }
}

void getRewardAfterVideoAd(const std::string& rewardName, const std::string& rewardAmount) {
    ++G.rewardVideoCounter;
    saveGame();
    const auto amount = toWholeNumber(rewardAmount);
    if (rewardName != "Gold" || !amount || *amount < 0) return;
    // Paid at once, so that a quit before the coins fly loses nothing.
    go2(100, [flyTheGold = giveNowFlyLater(*amount, 0)] {
        flyTheGold();
        sendCommand(Command::updateMainGameVariables, 10);
    });
}

}  // namespace game
