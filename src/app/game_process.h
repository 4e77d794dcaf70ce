// Wires engine, services and game together, the same way for the window and for the driver.
#pragma once

#include "app/options.h"
#include "engine/core/engine.h"
#include "game/frame/startup.h"

namespace app {

// The screen, device, folders and network that the options ask for. Throws std::runtime_error when there is
// no resource folder.
engine::EngineSetup engineSetupFor(const GameOptions& options);

game::Launch launchFor(const GameOptions& options, services::Services services);

// One process of the game, from its start to its end. Throws std::runtime_error on a bad settings file.
class GameProcess {
public:
    GameProcess(engine::EngineSetup setup, game::Launch launch);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

}  // namespace app
