// The spine of the game: what happens when the process starts, and the fixed order in which each start is
// built. After that the game has no loop of its own; timers, touches, replies and system events drive it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/state/developer_switches.h"
#include "services/services.h"

namespace game {

struct Launch {
    services::Services services;
    std::string server;                  // in place of the settings' host, unless empty
    std::filesystem::path settingsFile;  // read over the shipped settings, unless empty
    DeveloperSwitches developer;
    std::optional<services::NotificationEvent> notification;  // the one that opened the app
};

// Needs the engine. Throws std::runtime_error when the settings cannot be used.
void startProcess(Launch launch);
// Forgets all that the process knew, before the engine goes.
void endProcess();

// One start. Called again, it restarts the game from the saved record.
void startGame();

// On iOS, while no Game Center player is known and the sign-in has not been started.
bool gameCenterSignInIsDue();

}  // namespace game
