// Not built yet.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"

namespace game {

// Each body is empty, so a call returns at once, and the Action passed to achievementsScreen is
// dropped without being run.
void progressAndRankingScreen() {}
void cancelMeterTransitions() {}
void levelUpScreen(int) {}
void initializeWisdomBreak() {}
void wisdomBreakScreen() {}
void achievementsScreen(Action) {}
void shareAndPrintCerts() {}
void askForRating() {}
void askForShare() {}
void doDeviceShare() {}
void showSharing() {}
void addOneToFriendsInvited() {}

}  // namespace game
