// Carries points from one coordinate space to another: (x, y) becomes (a x + c y + dx, b x + d y + dy).
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace engine {

inline Rect spanning(Point first, Point second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

inline Rect united(const Rect& first, const Rect& second) {
    return spanning({std::min(first.x, second.x), std::min(first.y, second.y)},
                    {std::max(first.right(), second.right()), std::max(first.bottom(), second.bottom())});
}

// Its width or height is negative when the two do not meet.
inline Rect intersection(const Rect& first, const Rect& second) {
    const double x = std::max(first.x, second.x);
    const double y = std::max(first.y, second.y);
    return {x, y, std::min(first.right(), second.right()) - x, std::min(first.bottom(), second.bottom()) - y};
}

inline bool overlap(const Rect& first, const Rect& second) {
    return first.x < second.right() && first.right() > second.x && first.y < second.bottom() &&
           first.bottom() > second.y;
}

struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double dx = 0;
    double dy = 0;

    Point operator()(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }

    // `inner` is applied first.
    Transform operator*(const Transform& inner) const {
        const Point origin = (*this)({inner.dx, inner.dy});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    // At scale 0 the result is not a number, and so lies in no rectangle.
    Point undo(Point p) const {
        const double determinant = a * d - b * c;
        return {(d * (p.x - dx) - c * (p.y - dy)) / determinant,
                (a * (p.y - dy) - b * (p.x - dx)) / determinant};
    }

    // The upright rectangle around a carried one.
    Rect around(const Rect& rect) const {
        if (isUpright()) return {a * rect.x + dx, d * rect.y + dy, a * rect.width, d * rect.height};
        return Rect::around((*this)(rect.center()), std::abs(a * rect.width) + std::abs(c * rect.height),
                            std::abs(b * rect.width) + std::abs(d * rect.height));
    }

    double scale() const { return std::sqrt(a * a + b * b); }
    bool isUpright() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

}  // namespace engine
