// Moves the clock. Timers and the starts and ends of tweens wait in one heap, and the clock jumps from one to
// the next, so that each of them runs at exactly its due time, whatever the size of the step.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "engine/core/slot_map.h"
#include "engine/scene/scene.h"
#include "engine/tween.h"

namespace engine {

class Timeline {
public:
    explicit Timeline(Scene& scene) : scene_(scene) {}

    void advance(double milliseconds);

    // The timer ends with the node that `owner` names.
    Handle addTimer(double delay, bool repeats, Handle owner, Action action);
    bool isPending(Handle timer) const;
    void cancelTimer(Handle timer) { timers_.erase(timer); }

    Handle addTween(Node& node, TweenOptions options);

    std::size_t bytes() const { return timers_.bytes() + events_.size() * sizeof(Event); }

private:
    struct TimerEntry {
        Handle handle;
        Handle owner;
        double interval = 0;  // 0 for one that fires once
        Action action;
    };

    enum class EventKind : std::uint8_t { timer, tweenStart, tweenEnd };

    // One whose timer or tween has gone stays in the heap, and is dropped when it falls due.
    struct Event {
        double due;
        std::uint64_t order;
        Handle subject;
        EventKind kind;

        bool operator>(const Event& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    double usableSpan(double milliseconds) const;
    void fireTimer(const Event& event);
    void startTween(const Event& event);
    void endTween(const Event& event);

    Scene& scene_;
    SlotMap<TimerEntry> timers_;
    std::priority_queue<Event, std::vector<Event>, std::greater<>> events_;
    std::uint64_t nextOrder_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
