/*
 * Prepares a polygon for hit tests and for drawing as triangles. The constructor puts the corners
 * in clockwise order, and triangles() relies on that order when it cuts off one ear after another.
 * contains() works in either direction.
 */
#include "engine/scene/polygon.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/scene/transform.h"

namespace engine {
namespace {

// Above 0 when the way from a through b to c turns clockwise.
double turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// An ear is a corner that does not bend inward and whose triangle holds no other corner of the
// ring. A straight corner passes too, and gives a triangle without area.
bool isEar(const std::vector<Point>& corners, const std::vector<int>& ring, std::size_t at) {
    const Point a = corners[ring[(at + ring.size() - 1) % ring.size()]];
    const Point b = corners[ring[at]];
    const Point c = corners[ring[(at + 1) % ring.size()]];
    return turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](int index) {
               const Point p = corners[index];
               return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0 &&
                      !(p.x == a.x && p.y == a.y) && !(p.x == c.x && p.y == c.y);
           });
}

}  // namespace

Polygon::Polygon(std::vector<Point> points) : corners(std::move(points)) {
    if (corners.empty()) return;
    bounds = {corners[0].x, corners[0].y, 0, 0};
    double area = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        bounds = united(bounds, {corners[i].x, corners[i].y, 0, 0});
        // The sum is twice the signed area. The square (0,0), (0,1), (1,1), (1,0) gives 0 - 1 - 1
        // = -2, so it is reversed.
        area += turn(corners[0], corners[i - 1], corners[i]);
    }
    if (area < 0) std::ranges::reverse(corners);
    // Hashed after the reversal, so the direction in which the points were given does not matter,
    // but the starting corner does.
    fingerprint = std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(corners.data()), corners.size() * sizeof(Point)});
}

bool Polygon::contains(Point point) const {
    bool inside = false;
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        const Point a = corners[previous];
        const Point b = corners[i];
        // Each edge crossed to the right of the point flips the answer. One end must be strictly
        // below and the other not, so a shared corner is not counted twice and the division is
        // never by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<int> Polygon::triangles() const {
    std::vector<int> ring(corners.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<int> result;
    // Each round removes one corner, so 5 corners give 3 triangles, and fewer than 3 give none.
    while (ring.size() >= 3) {
        // A polygon that crosses itself may have no ear; its last corner is cut off regardless.
        std::size_t at = 0;
        while (at + 1 < ring.size() && !isEar(corners, ring, at)) ++at;
        result.insert(result.end(),
                      {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return result;
}

}  // namespace engine
