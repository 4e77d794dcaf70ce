// Decides which screen comes first. It runs again after the consent, the house ad and the intro, so a new
// player walks through them in order and a returning one goes straight on.
#include "game/frame/current_module.h"
#include "game/frame/framework.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"

namespace game {
namespace {

bool asksForBirthDate() { return !V.dontShowNeutralAgeScreen && (G.onAndroid() || G.inSimulator()); }

bool houseAdIsDue() {
    return V.adAtStartOfGame == "on" && G.clickedOurAd != "YES" && !processFlags.shownAdAlready;
}

Action firstScreenOfTheGame() {
    if (moduleIsFinished()) return progressAndRankingScreen;
    if (!G.seenIntro) return gameIntroLightningAndVerse;
    if (!G.isConnected()) return connectScreen;
    return titleScreen;
}

}  // namespace

void continueAtStartUp() {
    if (G.agreeToTerms != "yes") {
        go2(10, asksForBirthDate() ? birthdateEntryScreen : legalScreen);
        return;
    }
    if (houseAdIsDue()) {
        processFlags.shownAdAlready = true;
        go2(10, [] { adScreen(); });
        return;
    }
    loopUnlessPlaying(V.startGameMusic);
    processFlags.finallyFinishedInit = true;
    removeAd();
    if (!processFlags.saveQuestions) go2(1, firstScreenOfTheGame());
}

}  // namespace game
