/*
 * Draws passing light effects from many short-lived shapes, driven by timers and tweens after each
 * call has returned. Bursts of turning rays and stars cross from left to right during a change of
 * screen, fading stars lie at the back of the level-up group, beams rise past the top, and a
 * turning halo marks an object. Glints and reward stars remove themselves when they have faded.
 * The reward stars keep coming in rounds until V.levelUpGreatButtonPressed is set.
 */
#include <algorithm>

#include "engine/random.h"
#include "game/frame/effects.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

constexpr const char* whiteStar = "images/whitestar.png";

constexpr int rayBurstCount = 20;
constexpr double rayBurstPause = Transitions::transitionTime / rayBurstCount;
constexpr double glintFadeIn = 0.15 * Transitions::transitionTime;
constexpr double glintTurn = 0.7 * Transitions::transitionTime;
constexpr double glintFadeOut = 0.1 * Transitions::transitionTime;

double randomHeight() { return 0.1 * V.H + randomInt(1, 0.8 * V.H); }

// Fades in while it turns a little, then fades out and goes.
void glint(Object object, double rotation, double turn) {
    object.setRotation(rotation);
    object.setAlpha(0);
    // The fade-in is over at 0.15 of the transition time and the fade-out starts at 0.7, so the
    // two alpha tweens never overlap.
    tween(object, {.time = glintFadeIn, .alpha = 0.7});
    tween(object, {.time = glintTurn, .rotation = rotation + turn});
    tween(object, {.delay = glintTurn, .time = glintFadeOut, .alpha = 0, .onComplete = [object] {
                       object.remove();
                   }});
}

// A narrow wedge that widens upward. It turns about a point on its middle line that lies H / W times its
// height below its top, which is below its narrow end: only part of each ray's sweep crosses the screen.
Object addRay(Group group, Point burst) {
    const double narrow = 0.01 * V.W;
    const double near = -narrow * V.W / V.H;
    const double far = -2 * V.H * V.W / V.H;
    // With W 320 and H 480, near is about -2.1, far -640 and pivot 316.8. Less the pivot, the ray
    // reaches from 319 to 957 above the burst. Its narrow end lies above the burst only while the
    // screen is taller than wide.
    const double pivot = far + V.H / V.W * (near - far);
    const Object ray = newPolygon(group, burst,
                                  {{-narrow, near - pivot},
                                   {-0.1 * V.W, far - pivot},
                                   {0.1 * V.W, far - pivot},
                                   {narrow, near - pivot}});
    ray.setGradient({0.75, 0.75, 0.75}, white);
    return ray;
}

void addRayBurst(Group group, double x) {
    // The next screen starts while bursts are still coming, so each burst brings the group to the
    // front again.
    group.toFront();
    const Point burst{x, randomHeight()};
    const Object circle = newCircle(group, burst, 0.01 * V.W);
    circle.setAlpha(0.175);
    after(glintTurn + glintFadeOut, circle, [circle] { circle.remove(); });

    for (int ray = 0; ray < 5; ++ray) {
        const double turn = randomInt(0, 1) == 0 ? -22 : 22;
        // Ray 1 starts between 91 and 162 degrees; the fifth, from 361 to 432, shares the quarter
        // of the first.
        glint(addRay(group, burst), ray * 90 + randomInt(1, 72), turn);
        for (int star = 0; star < 2; ++star) {
            const Object image = addSquareImage(group, whiteStar, {x + 0.1 * V.W, randomHeight()}, 0.3 * V.W);
            glint(image, randomInt(1, 360), 22);
        }
    }
}

void scatterRewardStars(Group group, const std::vector<Rect>& regionsToAvoid) {
    // Each round plans the next one, so this flag is what ends the chain.
    if (V.levelUpGreatButtonPressed) return;
    for (int count = 0; count < 20; ++count) {
        const Point point{static_cast<double>(randomInt(1, V.W)), static_cast<double>(randomInt(1, V.H))};
        const auto liesInside = [point](const Rect& region) {
            return point.x > region.x && point.x < region.right() && point.y > region.y &&
                   point.y < region.bottom();
        };
        // A rejected point is not drawn again, so a round may add fewer than 20 stars.
        if (point.y < V.emoji_D.bottom() || std::ranges::any_of(regionsToAvoid, liesInside)) continue;

        const Object star = newImage(group, whiteStar, {point.x, point.y, 0.1 * V.W, 0.1 * V.W});
        tween(star, {.delay = 50, .time = 500, .alpha = 0, .onComplete = [star] { star.remove(); }});
    }
    after(50, group, [group, regionsToAvoid] { scatterRewardStars(group, regionsToAvoid); });
}

// It ends above the screen and stays there with its group.
void addSweepRay(Group group, double centerX, double width, Color color) {
    const Object ray = newRect(group, {centerX - width / 2, 3 * V.H, width, 1});
    ray.setGradient(color, color.withAlpha(0));
    // At the end the top is at -2 * H and the height is 2 * H, which puts the lower edge exactly
    // at the top of the screen.
    tween(ray, {.time = V.transitionTime, .easing = Easing::outCubic, .y = -2 * V.H, .height = 2 * V.H});
}

}  // namespace

void showLightRays(Action next) {
    go2(V.transitionTime / 2, std::move(next));
    const Group group = replaceScreenGroup(V.G_rays);
    for (int burst = 1; burst <= rayBurstCount; ++burst) {
        after(burst * rayBurstPause, group,
              [group, burst] { addRayBurst(group, (burst - 0.5) * V.W / rayBurstCount); });
    }
    // The last burst starts after one whole transition time and glints for 0.8 of another, so the
    // group can go at 1.8.
    after(rayBurstCount * rayBurstPause + glintTurn + glintFadeOut, group, [group] { group.remove(); });
}

void showRewardFireworks(const std::vector<Rect>& regionsToAvoid) {
    V.G_rewardFireworks.remove();
    V.G_rewardFireworks = newGroup(V.G_levelUp);
    V.G_rewardFireworks.toBack();
    scatterRewardStars(V.G_rewardFireworks, regionsToAvoid);
}

void effect1(Group group) {
    playSound(V.s_woosh);
    const double width = 0.03 * V.W;
    for (int cluster = 0; cluster < 8; ++cluster) {
        const double x = cluster * 0.14 * V.W;
        addSweepRay(group, x, 4 * width, yellow);
        // Clusters lie 0.14 of W apart, about 4.7 widths. This beam reaches 2.5 widths left of x
        // and the wide one 2 widths right, so neighbours almost touch.
        addSweepRay(group, x - 1.75 * width, 1.5 * width, yellow.withAlpha(0.7));
        addSweepRay(group, x, width, white);
        addSweepRay(group, x - 1.2 * width, 0.8 * width, white);
        addSweepRay(group, x + 1.2 * width, 0.8 * width, white);
    }
}

Halo showRotatingCircles(Group group, Object object, std::optional<double> fadeInDelay) {
    if (!group || !object) return {};
    const Object image =
        addSquareImage(group, "images/whitecircles.png", object.center(), 1.15 * object.height());

    if (fadeInDelay) {
        // Without a delay the halo shows at once; a delay of zero fades in the halo alone; a
        // positive one hides the whole group until then.
        const bool hidesGroup = *fadeInDelay > 0;
        if (hidesGroup) group.setAlpha(0);
        image.setAlpha(0);
        after(*fadeInDelay, object, [group, object, image, hidesGroup] {
            // An object that is itself faded by then gets no halo, and a group hidden above stays
            // hidden.
            if (object.alpha() < 1) return;
            if (hidesGroup) tween(group, {.time = 500, .alpha = 1});
            tween(image, {.time = 500, .alpha = 1});
        });
    }
    return {turnEndlessly(image, 3600, 100000), image};
}

}  // namespace game
