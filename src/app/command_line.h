// Reads the options of the programs that run the game.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/system.h"

namespace app {

// Each takes the options of the one before it, and more.
enum class Program { game, developerBuild, driver };

struct CommandLine {
    GameOptions game;
    unsigned seed = 1;                      // the driver's
    std::optional<engine::LocalTime> date;  // likewise; at noon
    std::optional<int> exitCode;  // set when help or usage has been printed, and the program is to end
};

CommandLine parseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace app
