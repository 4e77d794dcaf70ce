// `sarelune-bench`: measures speed off the screen, and prints the figures as one JSON object.
#include <cmath>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/engine_figures.h"
#include "bench/floor.h"
#include "engine/platform/device.h"

namespace {

constexpr engine::Size screen{450, 800};

double rounded(double value) { return std::round(value * 1000) / 1000; }

nlohmann::ordered_json measureAll() {
    const bench::FrameFigures shapes = bench::measureShapes(screen);
    return {
        {"floorMs", rounded(bench::measureFloor(screen, engine::resourceFolder() / bench::backdropFile))},
        {"shapesFrameMs", rounded(shapes.frameMs)},
        {"shapesEngineMsP99", rounded(shapes.engineMsP99)},
        {"shapesDrawCalls", shapes.drawCalls},
        {"virtualClockSpeed", std::lround(bench::measureClockSpeed(screen))},
    };
}

}  // namespace

int main() {
    try {
        std::cout << measureAll().dump(2) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
