// The way from an answered question to the passage that holds its answer.
#pragma once

#include "engine/display.h"

namespace game {

// Rises from below the screen until its lower edge is at `bottom`. After a wrong answer it also offers
// another try, and blinks.
void displayReadAnswerInBibleButton(engine::Group screen, double bottom, bool answerWasWrong);

void openReader();

}  // namespace game
