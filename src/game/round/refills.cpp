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
    go2(100, [isGold = rewardName == "Gold", amount = toWholeNumber(rewardAmount)] {
        ++G.rewardVideoCounter;
        if (!isGold || !amount || *amount < 0) return;
        addToGold(*amount);
        saveGame();
        sendCommand(Command::updateMainGameVariables, 10);
    });
}

}  // namespace game
