// The maker's logo, which opens every start of the game and hands over to the router.
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/menus/moving_circles.h"

namespace game {
namespace {

// It stays behind the first screens until the title screen takes it away.
void layBackdrop() {
    V.background_D.remove();
    V.background_D = newRect(stage(), wholeScreen());
    V.background_D.setGradient(V.color1a, V.color_darkBlue.withAlpha(0.1));
    V.background_D.toBack();
}

// The farthest thing back, for the whole of this start.
void layNightSky() {
    const Object sky = newRect(stage(), wholeScreen());
    sky.setGradient({0.05, 0.03, 0.3}, {0.02, 0.01, 0.14});
    sky.toBack();
}

void growLogo(Group screen) {
    const double width = V.DM == "landscape" ? 0.5 * V.H : 0.75 * V.W;
    const double top = (0.175 + (G.hasNotch() ? 0.06 : 0)) * V.H;

    const Object logo = addImageOfWidth(screen, "images/brenmoorlogo.png", width);
    logo.setAnchor({0.5, 0});
    logo.setPosition({V.MW, top - 0.1 * V.H});
    logo.setScale(0.75);
    logo.setAlpha(0);
    tween(logo, {.time = 1000, .alpha = 1, .onComplete = unpauseGameForRestoreOrStartOver});
    tween(logo,
          {.time = 2500, .easing = Easing::outCubic, .y = top, .scale = 1, .onComplete = continueAtStartUp});
}

}  // namespace

void splashScreen() {
    V.currentScreen = "splashScreen";
    startMovingCircles();
    layBackdrop();
    layNightSky();
    growLogo(replaceScreenGroup(V.G_splash));
    playSound(V.s_woosh);
}

}  // namespace game
