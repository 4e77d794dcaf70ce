/*
 * Builds the corners of shapes and turns them into triangles with soft edges. Corners start in the
 * shape's own units; `Outline` converts them to pixels and works out for each the direction in
 * which it moves outwards. `fill` and `stroke` then lay rings of vertices at pixel offsets from
 * the edge and join neighbouring rings into bands. The fade to transparent across the outer bands
 * does the antialiasing.
 */
#include "engine/render/outline.h"

#include <numbers>

namespace engine {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
constexpr Pixel clear{0, 0, 0, 0};

// Enough to stay within a tenth of a pixel of the true curve.
int stepsPerQuarter(double radiusInPixels) {
    return static_cast<int>(std::min(64.0, std::max(2.0, 1.8 * std::sqrt(radiusInPixels))));
}

// Outwards holds for corners that run clockwise on a screen where y points down, as both corner
// functions here produce them. From bottom right to bottom left, for example, the normal is (0,
// 1), which is down. Points that coincide give a zero normal, so `miter` falls back on the other
// edge.
Point outwardNormal(Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return length > 1e-6 ? Point{(to.y - from.y) / length, (from.x - to.x) / length} : Point{};
}

// Moving a corner by this vector times d moves both its edges out by d. Normals (1, 0) and (0, 1)
// give (1, 1); two equal normals give that normal itself. The divisor goes to zero as the corner
// folds back on itself, and its lower limit holds the length to sqrt(2 / 0.125) = 4.
Point miter(Point before, Point after) {
    constexpr double sharpest = 0.125;  // keeps the point of a very sharp corner within four widths
    const double spread = std::max(sharpest, 1 + before.x * after.x + before.y * after.y);
    return {(before.x + after.x) / spread, (before.y + after.y) / spread};
}

}  // namespace

std::vector<Point> roundedRectCorners(const Rect& box, double radius, double pixelsPerUnit) {
    // At most half the shorter side: a box of 100 x 20 with radius 30 gets 10.
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Rect inner = box.grown(-radius, -radius);
    // The order matches the quarters below: angle 0 points right and a quarter turn points down,
    // so the first arc belongs to the bottom right. With radius 0 these are the corners of the box
    // itself.
    std::vector<Point> centers{{inner.right(), inner.bottom()},
                               {inner.x, inner.bottom()},
                               {inner.x, inner.y},
                               {inner.right(), inner.y}};
    if (radius == 0) return centers;

    const int steps = stepsPerQuarter(radius * pixelsPerUnit);
    std::vector<Point> corners;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Both ends of an arc are included, because a straight side runs from one arc's end to the
        // next one's start.
        for (int step = 0; step <= steps; ++step) {
            const double angle = quarterTurn * (quarter + static_cast<double>(step) / steps);
            corners.push_back({centers[quarter].x + radius * std::cos(angle),
                               centers[quarter].y + radius * std::sin(angle)});
        }
    }
    return corners;
}

std::vector<Point> ellipseCorners(const Rect& box, double pixelsPerUnit) {
    const int steps = stepsPerQuarter(std::max(box.width, box.height) / 2 * pixelsPerUnit);
    std::vector<Point> corners;
    // Stops short of the full turn, which would repeat the first corner.
    for (int step = 0; step < 4 * steps; ++step) {
        const double angle = quarterTurn * step / steps;
        corners.push_back({box.center().x + box.width / 2 * std::cos(angle),
                           box.center().y + box.height / 2 * std::sin(angle)});
    }
    return corners;
}

std::vector<int> convexTriangles(std::size_t cornerCount) {
    // Zigzag from side to side, which gives the rasteriser fewer slivers than a fan.
    std::vector<int> triangles;
    // Five corners give (0, 1, 4), (1, 3, 4) and (1, 2, 3). The size grows by three each time, so
    // its parity alternates between the sides. Fewer than three corners give no triangles.
    for (int low = 0, high = static_cast<int>(cornerCount) - 1; high - low >= 2;) {
        const bool fromLow = triangles.size() % 2 == 0;
        triangles.insert(triangles.end(), {low, fromLow ? low + 1 : high - 1, high});
        fromLow ? ++low : --high;
    }
    return triangles;
}

// The corners are converted first, so that offsets are in display pixels whatever the scale. The
// outline is closed: the last corner and the first are neighbours.
Outline::Outline(const std::vector<Point>& corners, const Transform& toPixels) {
    for (const Point corner : corners) corners_.push_back(toPixels(corner));
    const std::size_t count = corners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        outward_.push_back(miter(outwardNormal(corners_[(i + count - 1) % count], corners_[i]),
                                 outwardNormal(corners_[i], corners_[(i + 1) % count])));
    }
}

Point Outline::movedOut(std::size_t corner, double pixels) const {
    return {corners_[corner].x + outward_[corner].x * pixels,
            corners_[corner].y + outward_[corner].y * pixels};
}

// `inner` and `outer` are the indices of each ring's first vertex, and both rings hold one vertex
// per corner in the same order. Each edge becomes two triangles.
void Outline::joinRings(Batch& batch, int inner, int outer) const {
    const int count = static_cast<int>(corners_.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        batch.addTriangle(inner + i, outer + i, outer + next);
        batch.addTriangle(inner + i, outer + next, inner + next);
    }
}

// `triangles` holds corner numbers, and `colors` needs one entry per corner. The inner ring comes
// first, so a corner number plus `first` is its vertex. The colour fades out from half a pixel
// inside the edge to half a pixel outside.
void Outline::fill(Batch& batch, const Sprite& solid, const std::vector<int>& triangles,
                   const std::vector<Pixel>& colors) const {
    const int first = batch.beginMesh(solid);
    for (std::size_t i = 0; i < corners_.size(); ++i) batch.addVertex(movedOut(i, -0.5), colors[i]);
    for (std::size_t i = 0; i < corners_.size(); ++i) batch.addVertex(movedOut(i, 0.5), clear);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        batch.addTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
    joinRings(batch, first, first + static_cast<int>(corners_.size()));
}

void Outline::stroke(Batch& batch, const Sprite& solid, double pixelsWide, Color color, double alpha) const {
    // Below one pixel a stroke grows fainter, not thinner.
    const Pixel ink = toPixel(color, alpha * std::min(1.0, pixelsWide));
    // Half the width of the solid part. A width of 5 gives 2, with rings at -3, -2, 2 and 3: four
    // solid pixels and two fades that count for half a pixel each. At a width of 1 or less the two
    // middle rings coincide and only the fades remain.
    const double core = std::max(0.0, pixelsWide - 1) / 2;
    const int first = batch.beginMesh(solid);
    for (const auto& [offset, pixel] :
         {std::pair{-core - 1, clear}, {-core, ink}, {core, ink}, {core + 1, clear}}) {
        for (std::size_t i = 0; i < corners_.size(); ++i) batch.addVertex(movedOut(i, offset), pixel);
    }
    const int count = static_cast<int>(corners_.size());
    // Four rings make three bands: fade, solid, fade.
    for (int ring = 0; ring < 3; ++ring) joinRings(batch, first + ring * count, first + (ring + 1) * count);
}

}  // namespace engine
