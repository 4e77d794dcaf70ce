/*
 * Draws each shape in one of two ways. Small shapes without stroke or gradient become one quad,
 * textured with a white stamp from the atlas and tinted with the fill; the rest are turned into
 * corners and triangles for Outline. Upright rectangles with square corners skip both and are
 * filled as a plain quad on whole pixels. All of it goes into the shared batch in call order, so a
 * stroke is added after its fill to lie on top.
 */
#include "engine/render/shapes.h"

#include "engine/render/outline.h"
#include "engine/scene/polygon.h"

namespace engine {
namespace {

constexpr double largestStamp = 96;  // pixels across

bool hasStroke(const Node& node) { return node.strokeWidth > 0 && node.strokeColor.alpha > 0; }

// The pixels across of the stamp for a shape; nothing when the shape needs its outline. Larger stamps come in
// coarser steps, so that a growing shape does not fill the atlas.
std::optional<int> stampSizeFor(const Placed& shape) {
    const double across = std::max(shape.box.width, shape.box.height) * shape.toPixels.scale();
    // The negated comparison also sends NaN to the outline, so the cast below only sees numbers up
    // to largestStamp.
    if (hasStroke(shape.node) || shape.node.gradientBottom || !(across <= largestStamp)) return std::nullopt;
    const int step = across < 32 ? 1 : 4;
    // The stamp is always larger than the shape: 20.4 pixels give 21, 40 give 44 and 96 give 100.
    return (static_cast<int>(across) / step + 1) * step;
}

// Every stamp has a clear pixel all round it.
StampImage circleStamp(int across) {
    const double radius = across / 2.0;
    return {whiteShape(across + 2, across + 2, [&](int x, int y) {
        // The centre of pixel x is at x + 0.5 and the circle's centre at radius + 1, because of
        // the clear border. A pixel centred on the rim gets 0.5, and the value rises or falls by 1
        // for each pixel inwards or outwards.
        return radius + 0.5 - std::hypot(x - 0.5 - radius, y - 0.5 - radius);
    })};
}

// The bounds are stretched to a square of `across` pixels whatever their proportions; addStamp
// squeezes them back into the box. Coverage is the share of 16 sample points inside, so 8 hits
// give 0.5. The -1 skips the clear border.
StampImage polygonStamp(const Polygon& polygon, int across) {
    constexpr int samples = 4;  // along each side of a pixel
    const Rect& bounds = polygon.bounds;
    return {whiteShape(across + 2, across + 2, [&](int x, int y) {
        double inside = 0;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                inside +=
                    polygon.contains({bounds.x + (x - 1 + (column + 0.5) / samples) * bounds.width / across,
                                      bounds.y + (y - 1 + (row + 0.5) / samples) * bounds.height / across});
            }
        }
        return inside / (samples * samples);
    })};
}

// One column is enough, as the quad stretches it along the line. The clear rows above and below
// let the long edges fade.
StampImage lineStamp(int thickness) {
    return {whiteShape(1, thickness + 2, [&](int, int y) { return y >= 1 && y <= thickness ? 1.0 : 0.0; })};
}

void addStamp(Batch& batch, const Placed& shape, const Stamp& stamp, int across) {
    const Pixel color = toPixel(shape.node.fill, shape.alpha);
    // Makes room for the stamp's clear border, so that the shape itself fills the box exactly. A
    // box 40 wide with a stamp of 44 grows by 40/44 on each side, and 44 of the quad's 46 stamp
    // pixels then span 40 units.
    const Rect area = shape.box.grown(shape.box.width / across, shape.box.height / across);
    batch.addQuad(stamp.sprite, shape.toPixels, area, color, color);
}

Color fillAt(const Placed& shape, double y) {
    const Color top = shape.node.fill;
    // A box without height would divide by zero below. Otherwise the share runs from 0 at the top
    // to 1 at the bottom: y = -25 in a box from -50 to 50 gives 0.25.
    if (!shape.node.gradientBottom || shape.box.height <= 0) return top;
    const Color bottom = *shape.node.gradientBottom;
    const double share = (y - shape.box.y) / shape.box.height;
    return {std::lerp(top.red, bottom.red, share), std::lerp(top.green, bottom.green, share),
            std::lerp(top.blue, bottom.blue, share), std::lerp(top.alpha, bottom.alpha, share)};
}

// Upright rectangles that meet then leave no seam, and a hairline is never lost between two pixels.
Rect onWholePixels(const Rect& area) {
    const double left = std::round(area.x);
    const double top = std::round(area.y);
    // The edges are rounded, not the width. A rectangle from 10.4 to 15.6 becomes 10 to 16, and a
    // neighbour that starts at 15.6 also starts at 16.
    return {left, top, std::max(1.0, std::round(area.right()) - left),
            std::max(1.0, std::round(area.bottom()) - top)};
}

}  // namespace

void ShapePainter::rect(const Placed& shape) {
    const Node& node = shape.node;
    if (shape.box.width <= 0 || shape.box.height <= 0) return;
    // Only an upright rectangle with square corners can be snapped to whole pixels; a rounded or
    // turned one needs the soft edges of an outline.
    if (node.cornerRadius > 0 || !shape.toPixels.isUpright()) {
        const auto corners = roundedRectCorners(shape.box, node.cornerRadius, shape.toPixels.scale());
        return outlined(shape, corners, convexTriangles(corners.size()));
    }

    const Pixel top = toPixel(node.fill, shape.alpha);
    const Pixel bottom = toPixel(node.gradientBottom.value_or(node.fill), shape.alpha);
    // Skips the quad when both ends are clear, as for a rectangle that shows only its stroke.
    if (top.alpha > 0 || bottom.alpha > 0) {
        batch_.addQuad(atlas_.solidWhite(), {}, onWholePixels(shape.toPixels.around(shape.box)), top, bottom);
    }
    strokeBox(shape);
}

void ShapePainter::strokeBox(const Placed& shape) {
    if (!hasStroke(shape.node)) return;
    // Uses square corners whatever the node's cornerRadius. The painter calls this for images too.
    // Outline takes the width in pixels, hence the scale.
    Outline(roundedRectCorners(shape.box, 0, 1), shape.toPixels)
        .stroke(batch_, atlas_.solidWhite(), shape.node.strokeWidth * shape.toPixels.scale(),
                shape.node.strokeColor, shape.alpha);
}

void ShapePainter::circle(const Placed& shape) {
    if (const auto across = stampSizeFor(shape)) {
        // Circles differ only in size, so the key needs no more than that. An ellipse uses the
        // same stamp, stretched by its box.
        const Stamp& stamp =
            atlas_.stamp({StampKind::circle, 0, *across}, [&] { return circleStamp(*across); });
        return addStamp(batch_, shape, stamp, *across);
    }
    const auto corners = ellipseCorners(shape.box, shape.toPixels.scale());
    outlined(shape, corners, convexTriangles(corners.size()));
}

void ShapePainter::line(const Placed& shape) {
    const Node& node = shape.node;
    const Point end{node.pose.endX, node.pose.endY};
    const double length = std::sqrt(end.x * end.x + end.y * end.y);
    // A line without length has no direction, and the division below would fail.
    if (length <= 0 || !(node.strokeWidth > 0)) return;

    // A width of 2.5 pixels gives 3 rows and one of 3 gives 4. Thicker lines stop at 97 rows and
    // stretch that stamp.
    const int rows = static_cast<int>(std::min(node.strokeWidth * shape.toPixels.scale(), largestStamp)) + 1;
    const Stamp& stamp = atlas_.stamp({StampKind::line, 0, rows}, [&] { return lineStamp(rows); });
    // Turns the x axis to run along the line, so the quad is a plain rectangle from 0 to length,
    // centred across the line.
    const Transform along{end.x / length, end.y / length, -end.y / length, end.x / length};
    // Widens the quad for the two clear rows. A width of 3 with 4 rows gives 4.5, of which the 4
    // solid rows cover 3.
    const double thickness = node.strokeWidth * (rows + 2) / rows;
    const Pixel color = toPixel(node.fill, shape.alpha);
    batch_.addQuad(stamp.sprite, shape.toPixels * along, {0, -thickness / 2, length, thickness}, color,
                   color);
}

void ShapePainter::polygon(const Placed& shape) {
    const Polygon& polygon = *shape.node.polygon;
    const Rect& natural = polygon.bounds;
    if (natural.width <= 0 || natural.height <= 0) return;
    if (const auto across = stampSizeFor(shape)) {
        // The fingerprint in the key keeps polygons of different form apart at the same size.
        const Stamp& stamp = atlas_.stamp({StampKind::polygon, polygon.fingerprint, *across},
                                          [&] { return polygonStamp(polygon, *across); });
        return addStamp(batch_, shape, stamp, *across);
    }
    // Scaling about the origin is enough for positive sizes, since Node::box moves the corner of
    // the bounds by the same factors. It also leaves the triangles valid, as they are only
    // indices.
    const Transform stretch{.a = shape.box.width / natural.width, .d = shape.box.height / natural.height};
    std::vector<Point> corners = polygon.corners;
    for (Point& corner : corners) corner = stretch(corner);
    outlined(shape, corners, polygon.triangles());
}

void ShapePainter::outlined(const Placed& shape, const std::vector<Point>& corners,
                            const std::vector<int>& triangles) {
    const Node& node = shape.node;
    const Outline outline(corners, shape.toPixels);
    // A gradient may start clear and end visible, so a clear top colour alone does not rule out
    // the fill.
    if (node.fill.alpha > 0 || node.gradientBottom) {
        std::vector<Pixel> colors;
        colors.reserve(corners.size());
        for (const Point corner : corners) colors.push_back(toPixel(fillAt(shape, corner.y), shape.alpha));
        outline.fill(batch_, atlas_.solidWhite(), triangles, colors);
    }
    if (hasStroke(node)) {
        outline.stroke(batch_, atlas_.solidWhite(), node.strokeWidth * shape.toPixels.scale(),
                       node.strokeColor, shape.alpha);
    }
}

}  // namespace engine
