// The wheel screen, where every round begins, unless the player belongs somewhere else.
#include <utility>

#include "game/frame/current_module.h"
#include "game/frame/framework.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/systemsetup.h"
#include "game/round/wheel.h"
#include "game/rules/wheel.h"

namespace game {
namespace {

// Empty when the player may stay.
Action screenDueFirst(const std::string& previousScreen) {
    // The order decides: a choice of modules on the way in from the menus goes before the check
    // for the title screen.
    const bool comesFromMenus = previousScreen == "titleScreen" || previousScreen == "tutorialPane2";
    if (comesFromMenus && G.questionModulesUnlocked.size() > 1) return chooseQuestionsScreen;
    if (!V.reachedTitleScreen) return titleScreen;
    if (!V.hasQuestions()) return chooseQuestionsScreen;
    return {};
}

void showAtMostOnePrompt() {
    // Reading the flag also clears it, so it holds the prompts back for one visit only.
    if (std::exchange(V.getRewardForRegistration, false)) return;

    if (G.lives < 1) {
        getMoreLivesAndGold(Shortage::lives);
    } else if (!isSelfPlaying() && !V.askForRatingNotMoreThanOncePerSession && ratingRequestIsDue(G)) {
        V.askForRatingNotMoreThanOncePerSession = true;
        askForRating();
    } else if (shareRequestIsDue(G, getDateTimeValue())) {
        // Noted and saved before the asking, so that a quit at the prompt still counts as asked.
        G.lastTimeRequestedShare = getDateTimeValue();
        G.lastLevelRequestedShare = G.level;
        saveGame();
        askForShare();
    }
}

}  // namespace

void spinScreen() {
    const std::string previousScreen = std::exchange(V.currentScreen, "spinScreen");
    // Done before any way out, so that no wrong pane or raised price of the last question reaches
    // the next round.
    V.panesAnsweredWrong.clear();
    V.costToTryAgain = V.resetCostToTryAgain;
    if (const Action elsewhere = screenDueFirst(previousScreen)) {
        go2(1, elsewhere);
        return;
    }

    removeAd();
    // The exchange sets the flag as it reads it, so later visits send nothing.
    if (!std::exchange(processFlags.alreadyRecordedSession, true)) sendCommand(Command::reportSession);
    if (moduleIsFinished()) {
        leaveWheelOfFinishedModule();
        return;
    }

    displayIcons();
    // Kept because V.G_spin is about to name the new group, and the old one still has to fade out.
    const Group olderWheel = V.G_spin;
    const Group screen = V.G_spin = newGroup();
    screen.setY(V.H);
    addWheel(screen);
    showCloseButton(screen);

    groupsIn({{Move::slide, screen}, {Move::fade, V.G_icons}});
    groupsOut({{Move::fade, olderWheel}});
    otherScreensOut(screen, {V.G_title});

    showAtMostOnePrompt();
    V.G_movingCircles.setAlpha(1);
    reportPage(page::wheel);
}

}  // namespace game
