// Moves an object's properties to new values over time:
//
//     tween(logo, {.time = 500, .easing = Easing::outCubic, .y = 0, .alpha = 1, .onComplete = next});
//
// A tween starts from the values that the object has when its delay is over. It ends with its object, and
// then does not complete: what must happen regardless belongs on a free timer. A timer that falls due sees
// every tweened value as it is at that moment, also between two frames.
#pragma once

#include <optional>

#include "engine/display.h"
#include "engine/timer.h"

namespace engine {

enum class Easing {
    linear,
    inCubic,
    outCubic,
    inOutCubic,
    thereAndBack,  // smoothly to the new values at half time, and back again
};

inline constexpr int forever = -1;

struct TweenOptions {
    double delay = 0;
    double time = 0;
    Easing easing = Easing::linear;
    // Each begins at the start values again; the rounds of an endless tween follow on from one another, so
    // that a turn by 900 degrees goes on turning rather than jumping back.
    int iterations = 1;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Point> lineEnd;  // a line's far end, relative to its origin
    Action onStart;                // when the delay is over, before the start values are read
    Action onComplete;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(Handle handle) : handle_(handle) {}

    explicit operator bool() const;  // still waiting or running
    void cancel() const;             // the object stays as it is

private:
    Handle handle_;
};

Tween tween(Object object, TweenOptions options);
void cancelTweens(Object object);

}  // namespace engine
