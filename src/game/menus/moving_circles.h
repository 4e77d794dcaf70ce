// The sky behind every screen: small circles that drift to the left over a slowly turning swirl of colour.
#pragma once

namespace game {

// Builds the layer behind everything else. It is then topped up every second for the life of the process.
void startMovingCircles();

// The swirl is invisible until the title screen brings it out.
void brightenMovingCircles();
void dimMovingCircles();

}  // namespace game
