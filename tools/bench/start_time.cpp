#include "bench/start_time.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bench/measure.h"
#include "bench/player.h"
#include "game/state/variables.h"
#include "support/child_process.h"

namespace bench {
namespace {

constexpr std::string_view shownAt = "first frame at ";

// This clock is the same in every process.
double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// On empty documents, as after installing, when the game has the most to do.
double timeOneStart() {
    const support::WorkFolder folder;
    const double started = nowMs();
    support::ChildProcess game({"/proc/self/exe", std::string(firstFrameOption), folder.path() / "documents"},
                               folder.path() / "log");
    if (game.wait() != 0) throw std::runtime_error("The game did not start: " + game.log());
    const std::string log = game.log();
    return std::stod(log.substr(log.find(shownAt) + shownAt.size())) - started;
}

}  // namespace

double measureStart() { return medianOf(5, timeOneStart); }

void showFirstFrame(const std::filesystem::path& documents) {
    Player player(documents, nullptr);
    player.playFrame();
    if (game::V.currentScreen != "splashScreen") throw std::runtime_error("The splash screen is not up");
    fmt::print("{}{:.3f}\n", shownAt, nowMs());
}

}  // namespace bench
