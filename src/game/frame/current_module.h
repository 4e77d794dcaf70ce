// The module that is being played: loading its questions, finishing it, and setting it back.
#pragma once

#include "engine/timer.h"

namespace game {

// Fills V's question bank, and then goes on. When a file is missing or broken, an alert names it, the bank is
// left without questions, and there is no next step.
void loadJSONquestionFiles(engine::Action next = {});
// Asked before a module is made current; when the answer is no, the alert has been shown.
[[nodiscard]] bool moduleCanBeLoaded(int moduleSlot);

// Never true of a module whose questions could not be loaded.
bool moduleIsFinished();

// Raises the best values and tells the server. Only a first finish joins the list of finishers.
void recordModuleFinish(bool isFirstFinish);
// For a record of the earlier game: awards what its counters have earned.
void checkIfCertificatesEarned();

// Sets the current module back, and restarts the game a second later.
void startGameOver();
// Sets every module back.
void resetGame();

}  // namespace game
