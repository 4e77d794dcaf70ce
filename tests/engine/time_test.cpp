/*
 * Drives the engine's clock by hand and checks when timers and tweens act. A wait moves the clock
 * on by the given milliseconds, and whatever falls due on the way must run at its own moment and
 * in order, however long the step is. Callbacks note their names in the fixture's list of events,
 * or read a position at an exact time.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using TimeTest = EngineTest;
using testing::DoubleNear;
using testing::ElementsAre;

TEST_F(TimeTest, TimersFireInTheOrderDueAndThenInTheOrderSet) {
    after(20, noting("late"));
    after(10, noting("first"));
    // A tween's end takes its place among the timers due at the same moment, by the order in which
    // it was set.
    tween(newGroup(), {.time = 10, .onComplete = noting("second")});
    after(10, noting("third"));
    after(0, noting("at once"));
    after(5, noting("cancelled")).cancel();
    // Even a delay of 0 does not run inside the call that sets it.
    EXPECT_TRUE(events.empty());

    wait(100);
    EXPECT_THAT(events, ElementsAre("at once", "first", "second", "third", "late"));
}

TEST_F(TimeTest, AChainOfTicksTakesAsLongAtAnyFrameRate) {
    for (const int framesPerSecond : {1, 30, 144}) {
        restart();
        int ticks = 0;
        Action tick = [&] {
            ++ticks;
            // The next tick must count from when this one was due, not from the end of the frame.
            // Otherwise 30 frames a second would give one tick a frame, 270 in all, instead of
            // 9000 / 18 = 500.
            after(18, tick);
        };
        after(18, tick);
        for (int frame = 0; frame < 9 * framesPerSecond; ++frame) wait(1000.0 / framesPerSecond);
        EXPECT_EQ(ticks, 500) << framesPerSecond;
    }
}

TEST_F(TimeTest, ATimerThatSetsItselfAtOnceDoesNotStopTheClock) {
    Action again = [&] { after(0, again); };
    again();
    // The timer is due again as soon as it has run, yet the wait must return with the clock at 50.
    wait(50);
    EXPECT_EQ(clockTime(), 50);
}

TEST_F(TimeTest, TimersAndTweensEndWithTheirObject) {
    const Group group = newGroup();
    const Object child = newRect(group, {});
    const Timer timer = every(10, child, noting("tick"));
    const Tween motion = tween(child, {.time = 100, .onComplete = noting("complete")});
    // The tween removes its own object's group as it starts, at 25 ms. The ticks at 10 and 20 have
    // come by then; later ones and both completions must not.
    tween(child, {.delay = 25, .onStart = [group] { group.remove(); }, .onComplete = noting("complete")});

    wait(200);
    EXPECT_THAT(events, ElementsAre("tick", "tick"));
    EXPECT_FALSE(timer || motion || after(1, child, noting("never")));
}

TEST_F(TimeTest, TheClockStandsStillWhileSuspended) {
    setSystemEventListener([&](SystemEvent event) {
        events.emplace_back(event == SystemEvent::applicationSuspend ? "suspend" : "resume");
    });
    after(10, noting("timer"));
    engine->suspend();
    // The second call must not report another suspend.
    engine->suspend();
    // These 100 ms do not count, or the timer would come before "resume".
    wait(100);
    engine->resume();
    wait(10);
    EXPECT_THAT(events, ElementsAre("suspend", "resume", "timer"));
}

TEST_F(TimeTest, EasingsAndRepeats) {
    struct Case {
        Easing easing;
        int iterations;
        double time;
        double x;
    };
    // The expected x follows from the share of the way. At a quarter, inCubic gives 64 / 64 = 1
    // and outCubic 64 - 27 = 37. A linear tween with two rounds starts again from 0, but an
    // endless one adds up: 1000 rounds of 64 and a quarter give 64,016.
    for (const Case& c : {Case{Easing::linear, 1, 25, 16},
                          {Easing::inCubic, 1, 25, 1},
                          {Easing::outCubic, 1, 25, 37},
                          {Easing::inOutCubic, 1, 75, 60},
                          {Easing::thereAndBack, 1, 50, 64},
                          {Easing::thereAndBack, 1, 500, 0},
                          {Easing::linear, 2, 125, 16},
                          {Easing::linear, 2, 225, 64},
                          {Easing::linear, forever, 100'025, 64'016},
                          {Easing::thereAndBack, forever, 100'050, 64}}) {
        const Object object = newGroup();
        tween(object, {.time = 100, .easing = c.easing, .iterations = c.iterations, .x = 64});
        wait(c.time);
        EXPECT_NEAR(object.x(), c.x, 1e-6) << "at " << c.time;
    }
}

TEST_F(TimeTest, AnEndlessTurnGoesOnFromWhereEachRoundEnds) {
    const Object backdrop = newGroup();
    backdrop.setRotation(10);
    // One round turns from 10 to -890, which is 900 degrees or two and a half turns. Starting
    // again at 10 would therefore show as a jump; the readings 1 ms either side of a round's end
    // catch it.
    const Tween turn = tween(backdrop, {.time = 300'000, .iterations = forever, .rotation = -890});
    std::vector<double> seen;
    for (const double at : {299'999.0, 300'001.0, 599'999.0, 600'001.0, 900'000.0}) {
        after(at, [&] { seen.push_back(backdrop.rotation()); });
    }
    // Set after the reading at the same moment, so the reading comes first. The last 100,000 ms
    // must then change nothing.
    after(900'000, [&] { turn.cancel(); });
    wait(1'000'000);

    const double perMillisecond = -900.0 / 300'000;
    EXPECT_THAT(seen, ElementsAre(DoubleNear(10 - 900 - perMillisecond, 1e-6),
                                  DoubleNear(10 - 900 + perMillisecond, 1e-6),
                                  DoubleNear(10 - 1800 - perMillisecond, 1e-6),
                                  DoubleNear(10 - 1800 + perMillisecond, 1e-6), DoubleNear(10 - 2700, 1e-6)));
    EXPECT_NEAR(backdrop.rotation(), 10 - 2700, 1e-6) << "a cancelled turn stays where it is";
}

TEST_F(TimeTest, ATweenStartsFromWhereItsDelayFindsTheObjectAndStopsWhereItIsCancelled) {
    const Object object = newGroup();
    // At 50 ms the other tween has brought x to 100, so this one goes from 100 to 200: it is at
    // 125 after 75 ms and at 150 when cancelled after 100 ms.
    const Tween motion = tween(object, {.delay = 50, .time = 100, .x = 200});
    tween(object, {.time = 50, .x = 100});
    double seen = 0;
    after(75, [&] { seen = object.x(); });
    after(100, [&] { motion.cancel(); });

    wait(1000);
    EXPECT_EQ(seen, 125);
    EXPECT_EQ(object.x(), 150);
}

}  // namespace
}  // namespace engine
