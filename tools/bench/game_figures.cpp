/*
 * Plays the real game through a Player on an offscreen renderer and measures its memory, its
 * frames after right answers and its saving. Each measurement builds a FreshGame, which enrols a
 * player in a temporary folder and goes on to the first question. Many samples are taken and then
 * reduced to a maximum, a difference, a percentile or a median.
 */
#include "bench/game_figures.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "bench/floor.h"
#include "bench/measure.h"
#include "bench/player.h"
#include "bench/scenery.h"
#include "engine/core/engine.h"
#include "game/rewards/certificate.h"
#include "game/rules/certificate_letters.h"
#include "game/state/savedgame.h"
#include "support/child_process.h"

namespace bench {
namespace {

double residentMb() {
    double pagesMapped = 0;
    double pagesResident = 0;
    // The first two fields of statm are counts of pages, mapped and resident. With pages of 4096
    // bytes, 25,600 resident pages are 100 MB.
    std::ifstream("/proc/self/statm") >> pagesMapped >> pagesResident;
    return pagesResident * getpagesize() / (1024 * 1024);
}

// A new player's game, at its first question.
struct FreshGame {
    explicit FreshGame(std::shared_ptr<engine::Renderer> renderer)
        : player(enrolled(documents.path()), std::move(renderer)) {
        player.reachQuestion();
    }

    // Lets the enrolment happen inside the initializer of `player`, so that the folder is filled
    // before the Player is built on it.
    static std::filesystem::path enrolled(const std::filesystem::path& folder) {
        Player::enrol(folder);
        return folder;
    }

    // Must stay above `player`: members are built in this order and destroyed in reverse, so the
    // folder outlives the game that uses it.
    support::WorkFolder documents;
    Player player;
};

void saveModuleCertificate() {
    // A failed save must not pass for a fast one.
    if (!game::saveCertificate(game::createBigCertificate(engine::stage(), game::moduleCertificate)))
        throw std::runtime_error("The certificate could not be saved");
}

}  // namespace

MemoryFigures measureMemory() {
    const auto window = engine::openOffscreenRenderer(screen);
    // One empty frame is shown first, so that the cost of the window itself falls into the
    // baseline.
    window->beginFrame();
    window->present();
    const double empty = residentMb();

    FreshGame game(window);
    std::vector<double> afterQuestion;
    for (int question = 1; question <= 500; ++question) {
        game.player.reachQuestion();
        // Questions 1, 5, 9 and so on are answered wrongly, so both outcomes are played, three
        // right answers to each wrong one.
        game.player.answer(question % 4 != 1);
        game.player.skip(1000);
        afterQuestion.push_back(residentMb());
    }
    // Growth is counted from the 100th question, so that what is loaded once in the early
    // questions does not look like a leak.
    return {std::ranges::max(afterQuestion) - empty, afterQuestion[500 - 1] - afterQuestion[100 - 1]};
}

CelebrationFigures measureCelebrations() {
    constexpr int questions = 5;
    constexpr int framesInTwoSeconds = 120;
    const auto meter = std::make_shared<FrameMeter>(screen);
    Floor floor;
    FreshGame game(meter);
    for (int question = 0; question < questions; ++question) {
        game.player.reachQuestion();
        game.player.answer(true);
        for (int frame = 0; frame < framesInTwoSeconds; ++frame) {
            // Game and yardstick take turns frame by frame, 5 x 120 = 600 times each. Reaching and
            // answering the question is not measured.
            meter->measure([&] { game.player.playFrame(); });
            floor.measureFrame();
        }
    }
    return {meter->figures(), floor.frameMs()};
}

FileFigures measureFiles() {
    const FreshGame game(engine::openOffscreenRenderer(screen));
    // Just the handing over is timed. The wait for the writing thread comes after the clock has
    // stopped, so that no run starts with the last one's work still pending.
    const double saveMs = medianOf(101, [] {
        const double ms = millisecondsFor(game::saveGame);
        engine::Engine::current().documents.finish();
        return ms;
    });
    // Here the wait is inside the timed part, so the figure includes the writing.
    const double saveDiskMs = medianOf(101, [] {
        return millisecondsFor([] {
            game::saveGame();
            engine::Engine::current().documents.finish();
        });
    });
    const double certificateMs = medianOf(5, [] {
        // Drawing and releasing come before the clock starts, so that pictures from the run before
        // are not reused.
        engine::Engine::current().draw();
        engine::Engine::current().releaseUnusedMemory();
        return millisecondsFor(saveModuleCertificate);
    });
    return {saveMs, saveDiskMs, certificateMs};
}

}  // namespace bench
