// Not built yet.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"

namespace game {

// Empty bodies that let callers link: a call returns at once and changes nothing.
void accessDB(Command) {}
void findServerRowAtStart() {}
void getIPandCountry() {}
void getRankings() {}
void unpauseGameForRestoreOrStartOver() {}

}  // namespace game
