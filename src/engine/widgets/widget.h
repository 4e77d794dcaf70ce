// The behaviour of a container that the engine itself handles: a scroll view or a text field. It hears every
// touch in its window before the container's own listener does, and swallows it.
#pragma once

#include <string>

#include "engine/input.h"

namespace engine {

class Widget {
public:
    virtual ~Widget() = default;

    virtual void onTouch(const Touch& touch) = 0;

    // For the widget that has the keyboard.
    virtual void onKey(const std::string& /*name*/) {}
    virtual void onTyping(const std::string& /*text*/) {}
};

}  // namespace engine
