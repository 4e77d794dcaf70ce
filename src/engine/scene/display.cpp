// Making objects, and the other free functions of display.h.
#include "engine/display.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/jpeg.h"
#include "engine/render/painter.h"
#include "engine/scene/polygon.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

// Null when the parent has gone.
Node* addNode(Group parent, NodeKind kind, Rect area) {
    // The parent is a handle, so it is looked up anew here. A shape, image or text cannot be a
    // parent and also gives null.
    Node* group = nodeOf(parent);
    if (!group || !group->holdsChildren()) return nullptr;
    Node& node = Engine::current().scene.add(*group, kind);
    // Replaces the whole pose, so the fields not named here take their defaults, such as a scale
    // and alpha of 1.
    node.pose = {.x = area.x, .y = area.y, .width = area.width, .height = area.height};
    return &node;
}

// Passes a failed addNode on to the caller as an empty handle, so the functions below need no
// error path of their own.
Handle handleOf(const Node* node) { return node ? node->handle : Handle{}; }

}  // namespace

Group stage() { return Group(Engine::current().scene.stage().handle); }
Size screenSize() { return Engine::current().setup.screen; }
Object touchFocus() { return Object(Engine::current().touches.focus()); }

Group newGroup(Group parent) { return Group(handleOf(addNode(parent, NodeKind::group, {}))); }

Group newContainer(Group parent, Rect window) {
    // The window's x and y place the container, and its width and height become the area to which
    // the painter clips the children.
    return Group(handleOf(addNode(parent, NodeKind::container, window)));
}

Object newRect(Group parent, Rect area) { return newRoundedRect(parent, area, 0); }

Object newRoundedRect(Group parent, Rect area, double cornerRadius) {
    Node* node = addNode(parent, NodeKind::rect, area);
    if (node) node->cornerRadius = cornerRadius;
    return Object(handleOf(node));
}

Object newCircle(Group parent, Point center, double radius) {
    // The position is the centre, and the anchor set below lays the box evenly around it: centre
    // (100, 50) and radius 20 cover 80 to 120 across and 30 to 70 down.
    Node* node = addNode(parent, NodeKind::circle, {center.x, center.y, 2 * radius, 2 * radius});
    if (node) node->anchor = middle;
    return Object(handleOf(node));
}

Object newLine(Group parent, Point from, Point to, double thickness) {
    Node* node = addNode(parent, NodeKind::line, {from.x, from.y, 0, 0});
    if (!node) return {};
    // The end is kept relative to the start, so moving x and y moves the whole line. From (10, 20)
    // to (40, 60) gives an end of (30, 40). Node::box works from these and ignores the zero width
    // and height.
    node->pose.endX = to.x - from.x;
    node->pose.endY = to.y - from.y;
    node->strokeWidth = thickness;
    return Object(node->handle);
}

Object newPolygon(Group parent, Point origin, const std::vector<Point>& corners) {
    // Made before the node, because its bounds supply the node's size. The corners keep their own
    // coordinates, and origin is where their (0, 0) lands.
    auto polygon = std::make_shared<Polygon>(corners);
    Node* node = addNode(parent, NodeKind::polygon,
                         {origin.x, origin.y, polygon->bounds.width, polygon->bounds.height});
    if (node) node->polygon = std::move(polygon);
    return Object(handleOf(node));
}

Object newImage(Group parent, const File& file, Rect area) {
    Node* node = addNode(parent, NodeKind::image, area);
    // The file is opened only once there is a node to show it.
    if (node) node->picture = Engine::current().pictures.open(file);
    return Object(handleOf(node));
}

std::optional<Size> imageSize(const File& file) { return Engine::current().pictures.sizeOf(file); }

Text newText(Group parent, const std::string& text, const TextStyle& style, Point position) {
    Node* node = addNode(parent, NodeKind::text, {position.x, position.y, 0, 0});
    if (!node) return {};
    node->fill = style.color;
    // Replaces the zero size given above with that of the laid out text.
    node->showText(layOutText(text, style, Engine::current().fonts));
    return Text(node->handle);
}

Size measureText(const std::string& text, const TextStyle& style) {
    // Runs the same layout as newText, so the result is the size that such a text would get.
    return layOutText(text, style, Engine::current().fonts).size;
}

bool saveAsJpeg(Group group, Size size, const File& file, double quality) {
    Node* node = nodeOf(group);
    // Written so that a NaN size is refused along with one below a pixel.
    if (!node || !(size.width >= 1 && size.height >= 1)) return false;
    try {
        Painter& painter = Engine::current().painter();
        // paintChildren flushes the batch before it returns, so all the drawing arrives while the
        // capture still replaces the screen.
        const Bitmap bitmap = painter.renderer().capture(size, [&] { painter.paintChildren(*node, size); });
        const auto jpeg = encodeJpeg(bitmap, quality);
        // When encoding gives nothing, replaceFile is not called and an existing file stays as it
        // was.
        return jpeg && replaceFile(file, *jpeg);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "Cannot save %s: %s\n", file.name.c_str(), error.what());
        return false;
    }
}

}  // namespace engine
