// The corners of a polygon, which need not be convex, and what follows from them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Polygon {
    explicit Polygon(std::vector<Point> points);

    bool contains(Point point) const;
    // Three indices into the corners for each triangle.
    std::vector<int> triangles() const;

    std::vector<Point> corners;  // clockwise on the screen
    Rect bounds;
    std::uint64_t fingerprint = 0;  // equal for equal polygons
};

}  // namespace engine
