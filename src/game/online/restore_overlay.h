// The full-screen overlay that is up while the requests of a restore or a start-over run.
#pragma once

#include <string>

namespace game {

// Also starts the count afresh.
void setPauseMessage(std::string message);
void pauseGameForRestore();
// The overlay shows how many commands have been asked for, as a sign of life.
void countCommandOnOverlay();

}  // namespace game
