// Touches and keys. A touch is offered to the objects under it from the top down; each object's listener is
// asked, then those of the groups around it, each listener at most once, until one swallows the touch. While
// an object holds the touch focus, only its listener is asked. An object takes no touch while it, or a group
// around it, is at alpha 0; a transparent fill makes no difference.
#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::ended;
    Point position;   // on the screen
    double time = 0;  // as clockTime()
};

// Returns true to swallow the touch.
using TouchListener = std::function<bool(const Touch&)>;

enum class KeyPhase { down, up };

struct Key {
    KeyPhase phase = KeyPhase::up;
    std::string name;  // in lower case: "enter", "escape", "backspace", "left", "a"
};

using KeyListener = std::function<void(const Key&)>;

}  // namespace engine
