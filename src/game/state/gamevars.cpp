/*
 * Fills in the parts of V that are known only at run time: the publisher's settings, font sizes as
 * fractions of the screen width, and the service addresses built on V.serverHost.
 */
#include "game/state/gamevars.h"

#include "game/state/variables.h"

namespace game {

void initializeGameSpecificVariablesOnce() {
    // Assigns only the base part of V, so its other members keep their values.
    static_cast<PublisherSettings&>(V) = processFlags.settings;
    V.gameTitleFontSize = 0.075 * engine::screenSize().width;
    V.gameSubtitleFontSize = 0.01 * engine::screenSize().width;
    V.accessDatabaseAddress = "https://" + V.serverHost + "/access_velmora/accessDatabase.php?";
    V.returnIPandLocationAddress = "https://" + V.serverHost + "/access_velmora/returnIPandLocation.php?";
}

}  // namespace game
