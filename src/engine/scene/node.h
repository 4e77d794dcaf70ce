// What an Object is a handle to: one group, shape, image or text, linked to its neighbours in the tree.
#pragma once

#include <memory>
#include <numbers>
#include <optional>

#include "engine/display.h"
#include "engine/scene/motion.h"
#include "engine/scene/transform.h"

namespace engine {

struct Picture;
struct Polygon;
struct TextBlock;
class Widget;

// A container is a group that clips to its width and height.
enum class NodeKind { group, container, rect, circle, line, polygon, image, text };

struct Node {
    bool holdsChildren() const { return kind == NodeKind::group || kind == NodeKind::container; }
    bool hasAnchor() const { return !holdsChildren() && kind != NodeKind::line && kind != NodeKind::polygon; }
    bool isSizable() const {
        return kind != NodeKind::group && kind != NodeKind::line && kind != NodeKind::text;
    }

    // The node's rectangle in its own space, whose origin x and y place. Scene::localBounds knows groups too.
    Rect box() const;

    void showText(TextBlock block);

    // From its own space to its parent's.
    Transform transform() const {
        if (pose.rotation == 0) return {pose.scale, 0, 0, pose.scale, pose.x, pose.y};
        const double angle = pose.rotation * (std::numbers::pi / 180);
        const double cosine = std::cos(angle) * pose.scale;
        const double sine = std::sin(angle) * pose.scale;
        return {cosine, sine, -sine, cosine, pose.x, pose.y};
    }

    // What every walk of the tree reads comes first, to share a cache line.
    NodeKind kind = NodeKind::group;
    bool enabled = true;
    Node* next = nullptr;  // the sibling in front
    Node* previous = nullptr;
    Motion* motions = nullptr;
    double settledAt = 0;                          // the time for which the pose holds
    std::shared_ptr<TouchListener> touchListener;  // shared, so that it survives being replaced while it runs
    Pose pose;

    Point anchor;
    Color fill;  // the top of a gradient
    std::optional<Color> gradientBottom;
    double strokeWidth = 0;  // the thickness of a line
    Color strokeColor;
    double cornerRadius = 0;
    std::shared_ptr<const Polygon> polygon;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const TextBlock> text;

    Handle handle;
    Node* parent = nullptr;
    Node* firstChild = nullptr;
    Node* lastChild = nullptr;
    std::shared_ptr<KeyListener> keyListener;
    std::shared_ptr<Widget> widget;
};

}  // namespace engine
