/*
 * Runs timers and tweens from one queue of events, relying on its top being the earliest due.
 * advance moves the scene's clock from event to event and calls the matching handler; repeating
 * timers and started tweens queue their next event themselves. Events hold handles, not pointers,
 * so one whose timer or tween has gone is recognised by a failed lookup and dropped. Callbacks may
 * add or remove things, so pointers are looked up again after them.
 */
#include "engine/time/timeline.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Frame steps do not add up exactly, and what is due at the end of a wait must not miss it by rounding.
constexpr double tolerance = 1e-6;
constexpr double shortestSpan = 1;

// Adds a track only for a target that is given, and for width and height only if the node can be
// sized. All targets together make nine tracks, which motion.tracks must have room for.
void addTracks(Motion& motion, const TweenOptions& options) {
    const auto add = [&](double Pose::*value, std::optional<double> target) {
        if (target) motion.tracks[motion.trackCount++] = {value, 0, *target};
    };
    add(&Pose::x, options.x);
    add(&Pose::y, options.y);
    add(&Pose::scale, options.scale);
    add(&Pose::rotation, options.rotation);
    if (options.alpha) add(&Pose::alpha, std::clamp(*options.alpha, 0.0, 1.0));
    if (motion.node->isSizable()) {
        add(&Pose::width, options.width);
        add(&Pose::height, options.height);
    }
    if (options.lineEnd) {
        add(&Pose::endX, options.lineEnd->x);
        add(&Pose::endY, options.lineEnd->y);
    }
}

}  // namespace

void Timeline::advance(double milliseconds) {
    const double end = scene_.now() + std::max(0.0, milliseconds);
    advancing_ = true;
    while (!events_.empty() && events_.top().due <= end + tolerance) {
        // Copied, because pop destroys the element that top refers to.
        const Event event = events_.top();
        events_.pop();
        // Callbacks see the time at which they were due. In a step from 100 to 116, a timer due at
        // 105 that sets another of 5 makes it due at 110, within the same step. The maximum keeps
        // the clock from running backwards.
        scene_.setNow(std::max(scene_.now(), event.due));
        switch (event.kind) {
            case EventKind::timer: fireTimer(event); break;
            case EventKind::tweenStart: startTween(event); break;
            case EventKind::tweenEnd: endTween(event); break;
        }
    }
    advancing_ = false;
    scene_.setNow(std::max(scene_.now(), end));
}

// A callback that sets itself again with no delay must not hold the clock still for ever.
double Timeline::usableSpan(double milliseconds) const {
    if (milliseconds > 0) return milliseconds;
    return advancing_ ? shortestSpan : 0;
}

Handle Timeline::addTimer(double delay, bool repeats, Handle owner, Action action) {
    if (!scene_.find(owner)) return {};
    TimerEntry& timer = timers_.add();
    timer.owner = owner;
    // An interval of 0 marks a timer that fires once, so a repeating one gets at least the
    // shortest span.
    timer.interval = repeats ? std::max(shortestSpan, delay) : 0;
    timer.action = std::move(action);
    const double due = scene_.now() + (repeats ? timer.interval : usableSpan(delay));
    events_.push({due, nextOrder_++, timer.handle, EventKind::timer});
    return timer.handle;
}

// A timer whose owner has gone is no longer pending, though its entry stays until its event comes
// up and fireTimer erases it.
bool Timeline::isPending(Handle timer) const {
    const TimerEntry* entry = timers_.find(timer);
    return entry && scene_.find(entry->owner);
}

void Timeline::fireTimer(const Event& event) {
    if (!isPending(event.subject)) return timers_.erase(event.subject);

    // The action is taken out, because it may cancel its own timer.
    TimerEntry& timer = *timers_.find(event.subject);
    Action action = std::move(timer.action);
    if (timer.interval > 0) {
        // Counted from the due time and not from the frame, so the rhythm does not drift: an
        // interval of 30 fires at 30, 60 and 90 whatever the frame steps are.
        events_.push({event.due + timer.interval, event.order, event.subject, EventKind::timer});
    } else {
        timers_.erase(event.subject);
    }
    if (action) action();
    // Looked up afresh, because the action may have removed the timer or added others; `timer`
    // must not be used after the call.
    if (TimerEntry* repeating = timers_.find(event.subject)) repeating->action = std::move(action);
}

Handle Timeline::addTween(Node& node, TweenOptions options) {
    Motion& motion = scene_.addMotion(node);
    motion.easing = options.easing;
    motion.iterations = options.iterations == forever ? forever : std::max(1, options.iterations);
    motion.duration = usableSpan(options.time);
    motion.onStart = std::move(options.onStart);
    motion.onComplete = std::move(options.onComplete);
    addTracks(motion, options);
    // Even without a delay the start waits for the event loop, so onStart does not run inside this
    // call.
    events_.push(
        {scene_.now() + std::max(0.0, options.delay), nextOrder_++, motion.handle, EventKind::tweenStart});
    return motion.handle;
}

void Timeline::startTween(const Event& event) {
    Motion* motion = scene_.findMotion(event.subject);
    if (motion && motion->onStart) {
        // Taken out before the call, so that it runs once. It may remove the tween or its node,
        // hence the second lookup.
        std::exchange(motion->onStart, nullptr)();
        motion = scene_.findMotion(event.subject);
    }
    if (!motion) return;

    scene_.startMotion(*motion);
    // A tween that repeats for ever gets no end event. Otherwise three rounds of 200 that start at
    // 50 end at 650.
    if (motion->iterations != forever) {
        events_.push({event.due + motion->duration * motion->iterations, event.order, event.subject,
                      EventKind::tweenEnd});
    }
}

void Timeline::endTween(const Event& event) {
    Motion* motion = scene_.findMotion(event.subject);
    if (!motion) return;

    scene_.settle(*motion->node);
    motion->applyEnd(motion->node->pose);
    // Taken out before the motion is removed, and called last, so that the callback finds the node
    // in its end pose without this motion and may start another.
    const Action onComplete = std::move(motion->onComplete);
    scene_.removeMotion(*motion);
    if (onComplete) onComplete();
}

}  // namespace engine
