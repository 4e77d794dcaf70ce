// Points, rectangles and colours. Lengths are in content units, y grows downward, and angles are degrees,
// clockwise.
#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    // The edges count as inside.
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    Rect grown(double sideways, double upAndDown) const {
        return {x - sideways, y - upAndDown, width + 2 * sideways, height + 2 * upAndDown};
    }
};

// Each part runs from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color yellow{1, 1, 0};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace engine
