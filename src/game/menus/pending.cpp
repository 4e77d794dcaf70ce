// Not built yet.
#include "game/frame/screens.h"

namespace game {

void birthdateEntryScreen() {}
void tutorialPane() {}
void tutorialPane2() {}
void chooseQuestionsScreen() {}

}  // namespace game
