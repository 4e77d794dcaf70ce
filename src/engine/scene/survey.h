// What a player would see on the stage, for drivers and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

struct Sighting {
    std::string content;  // a text, or the file of an image
    Rect bounds;          // on the screen
    Rect visiblePart;     // what the screen's edges and containers leave of the bounds
};

// The texts or the images that are on the screen and not wholly transparent, back to front.
std::vector<Sighting> survey(Scene& scene, NodeKind kind, Size screen);
// The same for the layer above the stage, where alerts are.
std::vector<Sighting> surveyOverlay(Scene& scene, NodeKind kind, Size screen);

int countDescendants(const Node& node);

}  // namespace engine
