// Counts taps on the empty parts of a fresh install's first screens. Far more of them than a person would
// make before playing are reported to the server; nothing changes for the player.
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/widgets.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr int mostTapsOfAPerson = 10;

bool playerIsWatched() {
    return G.botSuspect == "NO" && processFlags.noGameFileToLoadYet && G.levels == 1 &&
           G.numberOfQuestionsAnswered == 0 && G.currentQuestionsModule == "MAIN_";
}

void reportSuspicion(const std::string& botSuspect) {
    zprint('Z', "bot suspect: " + botSuspect);
    G.botSuspect = botSuspect;
    saveGame();
    sendCommand(Command::reportBotSuspect);
}

bool T_botScreenTapAdd(const Touch& touch) {
    const bool counts =
        touch.phase == TouchPhase::ended && playerIsWatched() && V.currentScreen == G.botScreen;
    if (counts && ++G.botCount > mostTapsOfAPerson) reportSuspicion("YES");
    return false;
}

}  // namespace

void init_botCheckOnCurrentScreen(Group group, const std::string& screen) {
    if (playerIsWatched()) {
        G.botScreen = screen;
        V.botRect.remove();
        V.botRect = newRect(group, wholeScreen());
        V.botRect.setFill(transparent);
        V.botRect.onTouch(T_botScreenTapAdd);
    } else if (G.botSuspect == "YES" && G.numberOfQuestionsAnswered > 0) {
        reportSuspicion("WAS");
    }
}

}  // namespace game
