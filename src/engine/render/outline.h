// Fills and strokes a closed outline as triangles. Each edge fades out over one pixel, which makes it smooth.
#pragma once

#include <vector>

#include "engine/render/batch.h"

namespace engine {

// Clockwise.
std::vector<Point> roundedRectCorners(const Rect& box, double radius, double pixelsPerUnit);
std::vector<Point> ellipseCorners(const Rect& box, double pixelsPerUnit);
std::vector<int> convexTriangles(std::size_t cornerCount);

class Outline {
public:
    // The corners run clockwise.
    Outline(const std::vector<Point>& corners, const Transform& toPixels);

    // One colour for each corner.
    void fill(Batch& batch, const Sprite& solid, const std::vector<int>& triangles,
              const std::vector<Pixel>& colors) const;
    void stroke(Batch& batch, const Sprite& solid, double pixelsWide, Color color, double alpha) const;

private:
    Point movedOut(std::size_t corner, double pixels) const;
    void joinRings(Batch& batch, int inner, int outer) const;

    std::vector<Point> corners_;
    std::vector<Point> outward_;  // moves a corner so that both its edges move out by one pixel
};

}  // namespace engine
