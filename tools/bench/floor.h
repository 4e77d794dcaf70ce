// The yardstick for frame times on this machine.
#pragma once

#include <filesystem>

#include "engine/geometry.h"

namespace bench {

// The median time of a frame of 3,000 textured quads of 16 x 16 pixels, as one ready batch over a turning
// backdrop, drawn straight through SDL.
double measureFloor(engine::Size screen, const std::filesystem::path& backdrop);

}  // namespace bench
