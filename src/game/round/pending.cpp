// Not built yet.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"

namespace game {

void spinScreen() {}
void questionScreen() {}
void readBibleScreen() {}
void displayAndManageContinueButton(Group) {}
// Centred, as 0.425 plus half of 0.15 is 0.5, with the lower edge 0.01 of the height above the
// screen's bottom. Both sides follow the width, which keeps it square.
Rect continueButtonPlace() { return {0.425 * V.W, 0.99 * V.H - 0.15 * V.W, 0.15 * V.W, 0.15 * V.W}; }
void go2AfterProgressRankingScreen() {}
void getMoreLivesAndGold(Shortage) {}
void addLivesEveryDayIfZero() {}
void getRewardAfterVideoAd(const std::string&, const std::string&) {}

}  // namespace game
