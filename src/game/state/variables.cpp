/*
 * Defines the shared run-time table, the process flags and a word list, and fills in the table's
 * values that depend on the screen. The engine has to know its screen size before the function
 * here is called.
 */
#include "game/state/variables.h"

namespace game {

RunTimeTable V;
ProcessFlags processFlags;

// clang-format off
const List<std::string> WordLists::badWords{
    "ass", "cum", "fag", "jap", "sex", "tit", "wop",
    "anal", "anus", "arse", "boob", "butt", "clit", "cock", "coon", "crap", "cunt", "damn", "dick", "dyke", "fuck",
    "Fuck", "gook", "jizz", "kike", "nazi", "piss", "porn", "rape", "shit", "Shit", "slut", "spic", "tits", "twat",
    "wank",
};
// clang-format on

void initializeRegularGlobalVariablesOnce() {
    V.W = engine::screenSize().width;
    V.H = V.FH = engine::screenSize().height;
    // A square screen counts as portrait.
    V.DM = V.W > V.H ? "landscape" : "portrait";
    V.MW = V.W / 2;
    V.MH = V.H / 2;
    V.mainFontSize = 0.05 * V.H;
    // Needs the main size set just above: a height of 1000 gives 0.05 * 1000 = 50, then 0.425 * 50
    // = 21.25.
    V.achievementLabelFontSize = 0.425 * V.mainFontSize;
}

}  // namespace game
