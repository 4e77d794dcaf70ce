/*
 * Passes timer requests to the running engine's timeline; a Timer holds only a handle, so its
 * copies all name the same entry.
 */
#include "engine/timer.h"

#include "engine/core/engine.h"

namespace engine {

// Without an engine this is false, so cancel() then does nothing; the functions that set timers do
// need an engine.
Timer::operator bool() const { return Engine::exists() && Engine::current().timeline.isPending(handle_); }

void Timer::cancel() const {
    if (*this) Engine::current().timeline.cancelTimer(handle_);
}

double clockTime() { return Engine::current().scene.now(); }

// A free timer belongs to the stage, which never goes.
Timer after(double delay, Action action) { return after(delay, stage(), std::move(action)); }
Timer every(double interval, Action action) { return every(interval, stage(), std::move(action)); }

Timer after(double delay, Object owner, Action action) {
    return Timer(Engine::current().timeline.addTimer(delay, false, owner.handle(), std::move(action)));
}

Timer every(double interval, Object owner, Action action) {
    return Timer(Engine::current().timeline.addTimer(interval, true, owner.handle(), std::move(action)));
}

}  // namespace engine
