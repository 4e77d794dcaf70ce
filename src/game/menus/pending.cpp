// Not built yet.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"

namespace game {

void splashScreen() { V.currentScreen = "splashScreen"; }
void continueAtStartUp() {}
void birthdateEntryScreen() {}
void legalScreen() {}
void gameIntroLightningAndVerse() {}
void adScreen(bool) {}
void removeAd() {}
void titleScreen() {}
void tutorialPane() {}
void tutorialPane2() {}
void chooseQuestionsScreen() {}
void init_botCheckOnCurrentScreen(Group, const std::string&) {}
void removeTitleConnectIcons() {}

}  // namespace game
