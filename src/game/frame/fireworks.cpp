/*
 * Draws two kinds of firework: star bursts that are built ahead and reused, and one big firework
 * whose circles rise from the bottom edge and fan out. Call chooseBurstDistance before
 * prepareVectorFireworks, because each star's target is fixed when it is built; until the bursts
 * exist, showFirework does nothing. The big firework needs no preparation, and its circles and
 * sparks are made as it runs and remove themselves.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "game/frame/effects.h"
#include "game/frame/framework.h"
#include "game/frame/soundsandmusic.h"

namespace game {
namespace {

constexpr int waveCount = 7;
constexpr int circlesPerWave = 50;
constexpr double riseTime = 1000;
constexpr double fanOutTime = 700;

// Since y grows downwards, 90 degrees points down the screen.
Point pointAt(Point from, double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return {from.x + distance * std::cos(radians), from.y + distance * std::sin(radians)};
}

std::vector<Point> starCorners(double size) {
    std::vector<Point> corners{{0, -110}, {27, -35}, {105, -35}, {43, 16},    {65, 90},
                               {0, 45},   {-65, 90}, {-43, 15},  {-105, -35}, {-27, -35}};
    // The outline is 105 units wide on each side of its centre. At a size of 50, 105 becomes 0.4 *
    // 50 = 20, so the star is 40 wide.
    for (Point& corner : corners) corner = {corner.x * 0.4 * size / 105, corner.y * 0.4 * size / 105};
    return corners;
}

Effects::StarBurst newStarBurst(int starCount) {
    const double size = 0.05 * V.H;
    const std::vector<Point> corners = starCorners(size);
    const auto offset = [size] { return static_cast<double>(randomInt(-0.33 * size, 0.33 * size)); };

    Effects::StarBurst burst{newGroup(V.G_stars)};
    for (int star = 0; star < starCount; ++star) {
        const Point rest{offset(), offset()};
        const Object shape = newPolygon(burst.group, rest, corners);
        shape.setAlpha(0);
        // The target is measured from the group's origin, not from the star's rest position, so
        // the whole burst opens into a ring. Degrees above 360 simply wrap round.
        burst.stars.push_back({shape, rest, pointAt({}, randomInt(1, 1000), processFlags.burstDistance)});
    }
    return burst;
}

void putToRest(Object shape, Point rest) {
    shape.setPosition(rest);
    shape.setRotation(0);
    shape.setAlpha(0);
}

void launch(const Effects::Star& star) {
    // Bursts are used in turn, so a star may still be flying from its last launch; its old tween
    // would go on pulling it and hide it at the end.
    cancelTweens(star.shape);
    putToRest(star.shape, star.rest);
    star.shape.setAlpha(1);
    tween(star.shape, {.delay = static_cast<double>(randomInt(1, 40)),
                       .time = static_cast<double>(randomInt(400, 1000)),
                       .x = star.target.x,
                       .y = star.target.y,
                       .rotation = randomInt(-300, 300),
                       .alpha = 0.1,
                       .onComplete = [shape = star.shape, rest = star.rest] { putToRest(shape, rest); }});
}

void addSpark(Group group, Point from, double direction, Point target, double delay) {
    const Object spark = newLine(group, from, pointAt(from, direction, 0.05 * V.W), 0.003 * V.W + 1);
    spark.setFill(yellow);
    // The spark is removed when its movement ends, about halfway through this fade. With outCubic,
    // seven eighths of the fade is done by then, so it disappears almost unseen.
    tween(spark, {.delay = delay, .time = 2 * fanOutTime - 1, .easing = Easing::outCubic, .alpha = 0});
    tween(spark, {.delay = delay,
                  .time = fanOutTime,
                  .easing = Easing::outCubic,
                  .x = target.x,
                  .y = target.y,
                  .lineEnd = Point{},
                  .onComplete = [spark] { spark.remove(); }});
}

void fanOut(Object circle, int number, int wave) {
    const Point from = circle.center();
    // Steps of 7.2 degrees: circles 1 to 50 make one full turn. Wave 1 flies 0.3 of the screen
    // width, starting at once; wave 7 flies 0.9 of it, starting 300 ms later.
    const double direction = number * 360.0 / circlesPerWave;
    const Point target = pointAt(from, direction, (0.2 + 0.1 * wave) * V.W);
    const double delay = (wave - 1) * 50;

    after(delay, circle, [circle, target] {
        circle.setAlpha(1);
        tween(circle, {.time = fanOutTime, .easing = Easing::outCubic, .x = target.x, .y = target.y});
        // The fade lasts twice as long as the flight, so the circle hangs at its target before it
        // is removed.
        tween(circle,
              {.time = 2 * fanOutTime, .easing = Easing::outCubic, .alpha = 0, .onComplete = [circle] {
                   circle.remove();
               }});
        playFireworkSound();
    });
    addSpark(circle.parent(), from, direction, target, delay);
}

// A later circle has less time to rise, so that all reach the goal together.
void sendUp(Group group, Point goal, int number, int wave) {
    // Yellow is listed twice, so it is drawn twice as often as either of the others.
    constexpr std::array<Color, 4> colors{white, yellow, yellow, {1, 0.9, 1}};
    const double radius = 0.005 * V.W * wave;
    const Object circle =
        newCircle(group, {V.MW - 0.005 * V.W + randomInt(1, 0.01 * V.W), V.H + radius}, radius);
    circle.setFill(colors.at(randomInt(0, 3)));
    circle.setAlpha(0.5);
    // Circle 1 starts at 20 ms and rises for 990; circle 50 starts at 510 and rises for 500. Both
    // arrive at 1010, so a change to this step needs the same change in doBigFirework.
    tween(circle, {.time = riseTime - 10 * number,
                   .easing = Easing::outCubic,
                   .x = goal.x,
                   .y = goal.y,
                   .onComplete = [circle, number, wave] { fanOut(circle, number, wave); }});
}

}  // namespace

void chooseBurstDistance() {
    // The difference is negative on a tall screen, hence abs. With a width of 1000 and a height of
    // 2000 it is 340, which gives a distance from 101 to 440.
    processFlags.burstDistance = randomInt(1, std::abs(0.26 * V.W - 0.3 * V.H)) + 0.1 * V.W;
}

void prepareVectorFireworks() {
    if (V.G_stars) return;
    V.G_stars = newGroup();
    // The old stars belonged to a group that no longer exists, so their handles are dropped before
    // new ones are built.
    V.starBursts.clear();
    const int bursts = G.onAndroid() ? 10 : 15;
    const int starsInEach = G.onAndroid() ? 100 : 150;
    while (V.starBursts.size() < bursts) V.starBursts.add(newStarBurst(starsInEach));
}

void showFirework(Point point) {
    if (!V.G_stars) return;
    V.G_stars.toFront();
    // Slots count from 1: with 15 bursts, 14 leads to 15, and 15 leads back to 1.
    processFlags.lastFireworkGroup = processFlags.lastFireworkGroup % V.starBursts.size() + 1;
    const Effects::StarBurst& burst = V.starBursts[processFlags.lastFireworkGroup];
    burst.group.setPosition(point);
    for (const Effects::Star& star : burst.stars) launch(star);
}

void show5Fireworks(Point point) {
    for (int burst = 1; burst <= 5; ++burst) {
        go2(burst * 149, playFireworkSound);
        // Each burst opens 0.02 of the height below the one before, a millisecond after its sound.
        go2(burst * 150, [at = Point{point.x, point.y + 0.02 * V.H * burst}] { showFirework(at); });
    }
}

void do10Fireworks() {
    for (int burst = 1; burst <= 10; ++burst) {
        const int delay = randomInt(1, 1000);
        const Point point{static_cast<double>(randomInt(1, V.W)), static_cast<double>(randomInt(1, V.H))};
        go2(delay, [point] {
            showFirework(point);
            playFireworkSound();
        });
    }
    doBigFirework();
}

void doBigFirework() {
    // Done before the test for a pane, so an earlier big firework goes away even when no new one
    // can start. The timers below are tied to this group, so replacing it also ends the launches
    // still to come.
    const Group group = replaceScreenGroup(V.G_bigFirework);
    if (V.answerPane_D.empty() || !V.answerPane_D[1]) return;
    const Point goal{V.MW, V.answerPane_D[1].center().y};

    after(10, group, playFireworkSound);
    for (int number = 1; number <= circlesPerWave; ++number) {
        after(10 + 10 * number, group, [group, goal, number] {
            for (int wave = 1; wave <= waveCount; ++wave) sendUp(group, goal, number, wave);
        });
    }
}

}  // namespace game
