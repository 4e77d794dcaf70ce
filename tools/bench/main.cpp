// `sarelune-bench`: measures speed and memory off the screen, and prints the figures as one JSON object.
#include <cmath>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/engine_figures.h"
#include "bench/game_figures.h"
#include "bench/start_time.h"

namespace {

// Keeps three decimals: 1.23456 becomes 1.235.
double rounded(double value) { return std::round(value * 1000) / 1000; }

// Ordered JSON prints the figures in the order in which they are written below, not by name.
nlohmann::ordered_json measureAll() {
    const double startMs = bench::measureStart();
    // Must stay ahead of the measurements after it, whose windows and games would otherwise raise
    // the baseline of resident memory.
    const bench::MemoryFigures memory = bench::measureMemory();
    const bench::CelebrationFigures celebrations = bench::measureCelebrations();
    const bench::FileFigures files = bench::measureFiles();
    const bench::FrameFigures shapes = bench::measureShapes();
    // The clock speed is the one figure still measured while this list is built, so it comes last.
    // It is rounded to a whole number.
    return {
        {"frameMs", rounded(celebrations.game.frameMs)},
        {"floorMs", rounded(celebrations.floorMs)},
        {"engineMsP99", rounded(celebrations.game.engineMsP99)},
        {"drawCalls", celebrations.game.drawCalls},
        {"startMs", rounded(startMs)},
        {"saveMs", rounded(files.saveMs)},
        {"saveDiskMs", rounded(files.saveDiskMs)},
        {"certificateMs", rounded(files.certificateMs)},
        {"addedMb", rounded(memory.addedMb)},
        {"growthMb", rounded(memory.growthMb)},
        {"shapesFrameMs", rounded(shapes.frameMs)},
        {"shapesEngineMsP99", rounded(shapes.engineMsP99)},
        {"shapesDrawCalls", shapes.drawCalls},
        {"virtualClockSpeed", std::lround(bench::measureClockSpeed())},
    };
}

}  // namespace

// Returns 0 on success, 1 when a measurement throws and 2 for wrong arguments.
int main(int argc, char** argv) {
    try {
        if (argc == 1) {
            // Printed after all measurements are done, so a failure leaves no half-written JSON on
            // the standard output.
            std::cout << measureAll().dump(2) << '\n';
        } else if (argc == 3 && argv[1] == bench::firstFrameOption) {
            // This second form shows a first frame and prints no figures; the usage text leaves it
            // out.
            bench::showFirstFrame(argv[2]);
        } else {
            std::cerr << "Usage: sarelune-bench\n";
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
