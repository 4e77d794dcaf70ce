// The game's clock and its timers, in milliseconds.
//
// Timers fire in the order due, and in the order set when due together; never inside the call that set them.
// One set by a timer or by a tween's completion counts from that one's due time, so a chain of ticks takes as
// long at any frame rate. The clock stands still while the app is suspended.
#pragma once

#include <functional>

#include "engine/display.h"
#include "engine/handle.h"

namespace engine {

using Action = std::function<void()>;

class Timer {
public:
    Timer() = default;
    explicit Timer(Handle handle) : handle_(handle) {}

    explicit operator bool() const;  // still to fire
    void cancel() const;

private:
    Handle handle_;
};

// Since the process began.
double clockTime();

Timer after(double delay, Action action);
Timer every(double interval, Action action);

// Tied to an object: these end with it, and are never set when it has gone already.
Timer after(double delay, Object owner, Action action);
Timer every(double interval, Object owner, Action action);

}  // namespace engine
