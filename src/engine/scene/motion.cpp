/*
 * Works out a pose from the clock alone. begin records the start values, after which apply can be
 * called for any later time, in any order, since it changes nothing in the motion.
 */
#include "engine/scene/motion.h"

#include <cmath>
#include <numbers>
#include <span>

namespace engine {
namespace {

double cube(double value) { return value * value * value; }

double ease(Easing easing, double progress) {
    switch (easing) {
        case Easing::linear: break;
        case Easing::inCubic: return cube(progress);
        case Easing::outCubic: return 1 - cube(1 - progress);
        // Two cubic halves that meet at 0.5: progress 0.25 gives 0.0625 and 0.75 gives 0.9375.
        case Easing::inOutCubic: return progress < 0.5 ? 4 * cube(progress) : 1 - 4 * cube(1 - progress);
        case Easing::thereAndBack: return (1 - std::cos(2 * std::numbers::pi * progress)) / 2;
    }
    return progress;
}

}  // namespace

void Motion::begin(const Pose& pose, double now) {
    running = true;
    startTime = now;
    // Only the first trackCount tracks hold values; the others are uninitialised and must not be
    // read.
    for (Track& track : std::span(tracks.data(), trackCount)) track.from = pose.*track.value;
}

void Motion::apply(Pose& pose, double now) const {
    const double rounds = (now - startTime) / duration;
    // A duration of zero makes rounds infinite or NaN, so it is tested first.
    if (duration <= 0 || (iterations != forever && rounds >= iterations)) return applyEnd(pose);

    const double done = rounds < 1 ? 0 : std::floor(rounds);
    const double share = ease(easing, rounds - done);
    // An endless motion goes on from where its last round ended, so that a turn by any angle never jumps.
    const double roundsBehind = iterations == forever ? done : 0;
    for (const Track& track : std::span(tracks.data(), trackCount)) {
        const double step = endOf(track) - track.from;
        // An endless linear turn from 0 to 90 over 2 seconds has done 2.5 rounds after 5 seconds:
        // 0 + 2 * 90 + 90 * 0.5 = 225.
        pose.*track.value = track.from + roundsBehind * step + (track.to - track.from) * share;
    }
}

void Motion::applyEnd(Pose& pose) const {
    for (const Track& track : std::span(tracks.data(), trackCount)) pose.*track.value = endOf(track);
}

double Motion::endOf(const Track& track) const {
    return easing == Easing::thereAndBack ? track.from : track.to;
}

}  // namespace engine
