// The game's window on the desktop, and the loop that runs an engine in it. Minimising and restoring the
// window are suspend and resume; closing it is exit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace engine {

class SdlRenderer;

class Window {
public:
    // The screen is `size`, or without one 450 x 800, or less if the desktop is smaller. Throws
    // std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Size> size);

    // Fills in the screen, the renderer and what else the desktop provides.
    void equip(EngineSetup& setup) const;

    // Returns when the window is closed.
    void run(Engine& engine) const;

private:
    Size size_;  // of the screen, which the window may show smaller
    std::shared_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
