// The large centred lines of the reward screens, which fade in as the screen arrives.
#pragma once

#include <string>

#include "game/frame/widgets.h"

namespace game {

// The fade takes 2500 ms divided by `speed`.
inline Text announce(Group screen, const std::string& words, const TextStyle& style, double top,
                     double speed) {
    const Text text = addCenteredText(screen, words, style, top);
    shrinkToWidth(text, 0.94 * V.W);
    text.setCenterX(V.MW);
    text.setAlpha(0);
    tween(text, {.delay = 250, .time = 2500 / speed, .alpha = 1});
    return text;
}

}  // namespace game
