/*
 * Fills a layer with circles and keeps it filled. The first call of startMovingCircles sets a
 * one-second timer on itself and builds the group; later calls find the group and only add five
 * circles. Each circle removes itself when its tween reaches the left end.
 */
#include "game/menus/moving_circles.h"

#include <algorithm>

#include "engine/random.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

constexpr double shortestTravelTime = 7500;

// The layer's origin is the middle of the screen.
void addCircles(int count, double rangeStart, double range) {
    for (int made = 0; made < count; ++made) {
        const double radius = randomInt(1, 0.015 * V.W) / 2.0;
        const Point start{rangeStart + randomInt(1, range), randomInt(1, 2 * V.H) - V.H};
        // With V.W at 1000 a draw of 5 gives 5000 and is raised to 7500, while 60 gives 60000.
        const double travelTime = std::max(shortestTravelTime, randomInt(1, 0.1 * V.W - radius) * 1e6 / V.W);

        const Object circle = newCircle(V.G_movingCircles, start, radius);
        circle.setAlpha(0.64);
        tween(circle, {.time = travelTime, .x = -V.W, .onComplete = [circle] { circle.remove(); }});
    }
}

void addSwirl() {
    V.bg_color_D = addSquareImage(V.G_movingCircles, "images/bg-color1.jpg", {0, 0.25 * V.H}, 2 * V.H);
    V.bg_color_D.setAlpha(0);
    turnEndlessly(V.bg_color_D, -900, 300000);
}

}  // namespace

void startMovingCircles() {
    if (!processFlags.movingCirclesTimer) processFlags.movingCirclesTimer = every(1000, startMovingCircles);
    if (V.G_movingCircles) {
        // New circles start at 2 * V.W, where the first field of 750 ended.
        addCircles(5, 2 * V.W, 0.1 * V.W);
        return;
    }
    V.G_movingCircles = newGroup();
    V.G_movingCircles.setPosition({V.MW, V.MH});
    V.G_movingCircles.toBack();
    addSwirl();
    addCircles(750, -V.W, 3 * V.W);
}

void brightenMovingCircles() {
    V.G_movingCircles.setAlpha(1);
    tween(V.bg_color_D, {.time = 1000, .alpha = 0.25});
}

void dimMovingCircles() { V.G_movingCircles.setAlpha(0.7); }

}  // namespace game
