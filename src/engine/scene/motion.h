// A tween as the scene keeps it. Nothing updates a motion frame by frame: its values are worked out from the
// clock when its node is read or drawn, so time passes at no cost for what nobody looks at.
#pragma once

#include <array>

#include "engine/tween.h"

namespace engine {

struct Node;

// The values of a node that a tween can change.
struct Pose {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
    double endX = 0;  // of a line
    double endY = 0;
};

struct Motion {
    struct Track {
        double Pose::*value;
        double from;
        double to;
    };

    // Not defaulted, so that the unused tracks are not cleared for each of thousands of tweens.
    Motion() {}

    // Reads the start values.
    void begin(const Pose& pose, double now);
    void apply(Pose& pose, double now) const;
    void applyEnd(Pose& pose) const;
    // Where one round leaves the value.
    double endOf(const Track& track) const;

    Handle handle;
    Node* node = nullptr;
    Motion* next = nullptr;  // of the same node; where two change one value, the later has the last word
    bool running = false;
    Easing easing = Easing::linear;
    int iterations = 1;  // an endless motion's rounds follow on from one another; the others start again
    int trackCount = 0;
    double startTime = 0;
    double duration = 0;  // of one iteration
    std::array<Track, sizeof(Pose) / sizeof(double)> tracks;
    Action onStart;
    Action onComplete;
};

}  // namespace engine
