/*
 * Translates the options into an engine setup and a game launch, and ties the two together for one
 * run. GameProcess builds its engine before it starts the game, and ends the game before the
 * engine member is destroyed.
 */
#include "app/game_process.h"

#include "engine/platform/curl_network.h"
#include "engine/platform/device.h"
#include "engine/timer.h"
#include "services/desktop/desktop_services.h"

namespace app {
namespace {

// Self-play runs unattended, and the game knows nothing of the stand-ins that wait for an answer.
void acceptStandInSheet() {
    engine::Alerts& alerts = engine::Engine::current().alerts;
    if (alerts.current() && services::isStandInSheet(*alerts.current())) alerts.answer(1);
}

}  // namespace

engine::EngineSetup engineSetupFor(const GameOptions& options) {
    const std::filesystem::path dataFolder = engine::userDataFolder() / "sarelune";

    engine::EngineSetup setup;
    setup.screen = options.size.value_or(setup.screen);
    setup.files.resources = engine::resourceFolder();
    setup.files.documents = options.documents.empty() ? dataFolder / "documents" : options.documents;
    setup.device = engine::deviceProfile(options.device);
    setup.device.safeAreaTop = options.notch;
    // Beside the documents and not among them, so that the id survives a reinstall.
    setup.device.deviceId = options.deviceId.empty() ? engine::keptDeviceId(dataFolder) : options.deviceId;
    setup.network = engine::newHttpsNetwork({.ca = options.ca, .alwaysConnected = !options.server.empty()});
    return setup;
}

game::Launch launchFor(const GameOptions& options, services::Services services) {
    return {std::move(services), options.server, options.settings, options.developer};
}

GameProcess::GameProcess(engine::EngineSetup setup, game::Launch launch) : engine_(std::move(setup)) {
    // Has to read the switch before launch is moved from below. The timer needs no cancelling,
    // since it goes with the engine.
    if (launch.developer.testAllQuestionsByPlayingThem != 0) engine::every(1000, acceptStandInSheet);
    try {
        game::startProcess(std::move(launch));
    } catch (...) {
        // The destructor does not run when the constructor throws, so the game is ended here,
        // while engine_ still exists.
        game::endProcess();
        throw;
    }
}

GameProcess::~GameProcess() { game::endProcess(); }

}  // namespace app
