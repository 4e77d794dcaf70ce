/*
 * Fills the stage with shapes whose tweens restart themselves, then times the engine without any
 * game on it. The scene helpers work on the global stage and screen size, so an Engine must be
 * alive before they are called. One measurement draws each frame through a FrameMeter, while the
 * other only steps the clock.
 */
#include "bench/engine_figures.h"

#include "bench/measure.h"
#include "bench/scenery.h"
#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/random.h"

namespace bench {
namespace {

using namespace engine;

// Returns a double so that divisions keep their fraction: in between(1, 6) / 2 a 5 gives 2.5, not
// 2.
double between(double low, double high) { return randomInt(low, high); }
Point somewhere() { return {between(0, screenSize().width), between(0, screenSize().height)}; }

// Each flight is followed by the next, so that tweens keep ending and starting.
void keepFlying(Object shape, int shortest, int longest, Easing easing) {
    const Point target = somewhere();
    // The flight before ended at alpha 0.1. Without this reset, later flights would have no fading
    // to do.
    shape.setAlpha(1);
    // The callback copies the shape and the settings, because it runs after this call has
    // returned.
    tween(shape, {.time = between(shortest, longest),
                  .easing = easing,
                  .x = target.x,
                  .y = target.y,
                  .rotation = between(-300, 300),
                  .alpha = 0.1,
                  .onComplete = [=] { keepFlying(shape, shortest, longest, easing); }});
}

void addDriftingCircles() {
    for (int i = 0; i < 750; ++i) {
        keepFlying(newCircle(stage(), somewhere(), between(1, 6) / 2), 7500, 90'000, Easing::linear);
    }
}

void addBackdrop() {
    const auto [width, height] = screenSize();
    const Object backdrop =
        newImage(stage(), backdropFile, Rect::around({width / 2, 0.75 * height}, 2 * height, 2 * height));
    backdrop.setAnchor(middle);
    backdrop.setAlpha(0.25);
    // 900 degrees in 300 seconds are 3 degrees a second.
    tween(backdrop, {.time = 300'000, .iterations = forever, .rotation = -900});
}

void addFireworks() {
    const std::vector<Point> star{{0, -17}, {4, -5},   {16, -5}, {7, 2},    {10, 14},
                                  {0, 7},   {-10, 14}, {-7, 2},  {-16, -5}, {-4, -5}};
    // These flights last a second at most, so many tweens end and start again during the measured
    // frames.
    for (int i = 0; i < 1500; ++i)
        keepFlying(newPolygon(stage(), somewhere(), star), 400, 1000, Easing::linear);
    for (int i = 0; i < 400; ++i) {
        keepFlying(newCircle(stage(), somewhere(), 2.25 * between(1, 7)), 700, 1400, Easing::outCubic);
    }
    for (int i = 0; i < 350; ++i)
        keepFlying(newLine(stage(), {}, {22, 0}, 2.35), 700, 1400, Easing::outCubic);
}

}  // namespace

FrameFigures measureShapes() {
    constexpr int warmUpFrames = 60;
    constexpr int measuredFrames = 300;
    // Shared, because the engine takes the meter as its renderer while this function still needs
    // it for measuring and for the figures.
    const auto meter = std::make_shared<FrameMeter>(screen);
    Engine engine({.screen = screen, .files = {resourceFolder()}, .openRenderer = [meter] { return meter; }});
    addBackdrop();
    addDriftingCircles();
    addFireworks();

    const auto frame = [&] {
        engine.step(frameInterval);
        engine.draw();
        meter->present();
    };
    // These frames bypass measure(), so the work of showing the scene for the first time stays out
    // of the figures.
    for (int i = 0; i < warmUpFrames; ++i) frame();
    for (int i = 0; i < measuredFrames; ++i) meter->measure(frame);
    return meter->figures();
}

double measureClockSpeed() {
    constexpr double hour = 3'600'000;
    Engine engine({.screen = screen});
    addDriftingCircles();
    // Virtual time over real time: an hour stepped in 1,800 ms gives 3,600,000 / 1,800 = 2,000.
    return hour / millisecondsFor([&] {
               while (clockTime() < hour) engine.step(frameInterval);
           });
}

}  // namespace bench
