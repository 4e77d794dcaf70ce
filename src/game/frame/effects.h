// Short celebrations, and the halo that draws the eye to a button. None of them takes touches.
#pragma once

#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/tween.h"

namespace game {

// Fireworks. Their stars are built once for each start and used in turn.

void chooseBurstDistance();  // once for the process
void prepareVectorFireworks();
void showFirework(engine::Point point);
void show5Fireworks(engine::Point point);
void do10Fireworks();
void doBigFirework();  // over the question's first answer pane

// Lights

void showLightRays(engine::Action next = {});
// On the level-up screen, until Great! is pressed.
void showRewardFireworks(const std::vector<engine::Rect>& regionsToAvoid);
// The title screen's sweep of light.
void effect1(engine::Group group);

struct Halo {
    engine::Tween rotation;
    engine::Object image;
};

// Turning white circles around an object of the group. With a delay they fade in after it, if the object is
// then fully opaque; a delay above 0 hides the whole group until then.
Halo showRotatingCircles(engine::Group group, engine::Object object, std::optional<double> fadeInDelay = {});

}  // namespace game
