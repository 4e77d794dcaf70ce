// Draws rectangles, circles, lines and polygons. A small plain one is a single quad from the atlas, because
// effects show them by the thousand; any other is drawn from its outline.
#pragma once

#include "engine/render/atlas.h"
#include "engine/scene/node.h"

namespace engine {

// A node as it is to be drawn, with the transforms and alphas of the groups around it taken in.
struct Placed {
    const Node& node;
    Rect box;
    Transform toPixels;
    double alpha;
};

class ShapePainter {
public:
    ShapePainter(Batch& batch, Atlas& atlas) : batch_(batch), atlas_(atlas) {}

    void rect(const Placed& shape);
    void circle(const Placed& shape);
    void line(const Placed& shape);
    void polygon(const Placed& shape);
    void strokeBox(const Placed& shape);

private:
    void outlined(const Placed& shape, const std::vector<Point>& corners, const std::vector<int>& triangles);

    Batch& batch_;
    Atlas& atlas_;
};

}  // namespace engine
