// Draws a text glyph by glyph from the atlas, rasterised at the display's real pixel size.
#pragma once

#include "engine/render/shapes.h"

namespace engine {

void paintText(const Placed& text, Batch& batch, Atlas& atlas);

}  // namespace engine
