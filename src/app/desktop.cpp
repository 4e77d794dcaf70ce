/*
 * Takes the game from its command line to an exit code. Only when parsing has set no exit code
 * does play() complete the engine's setup and run the window's loop; an exception on the way
 * becomes a message on standard error and exit code 1.
 */
#include "app/desktop.h"

#include <cstdio>
#include <ctime>
#include <exception>

#include "app/game_process.h"
#include "engine/platform/openal_output.h"
#include "engine/platform/window.h"
#include "services/desktop/desktop_services.h"

namespace app {
namespace {

void play(const GameOptions& options) {
    engine::EngineSetup setup = engineSetupFor(options);
    const engine::Window window("Sarelune", options.size);
    window.equip(setup);
    setup.audio = engine::openSpeakers();
    setup.seed = static_cast<unsigned>(std::time(nullptr));
    setup.writeInBackground = true;

    // Declared after the window, so the process is destroyed first, while the window still exists.
    GameProcess process(std::move(setup), launchFor(options, services::desktopServices()));
    window.run(process.engine());
}

}  // namespace

int runInWindow(Program program, int argc, const char* const* argv) {
    try {
        const CommandLine line = parseCommandLine(program, argc, argv);
        if (!line.exitCode) play(line.game);
        return line.exitCode.value_or(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace app
