/*
 * Delivers a touch to the holder of the focus or, if there is none, to the listeners under the
 * finger until one accepts it. The hit test walks the tree from the last child to the first and
 * collects handles, which are looked up again before each call because a listener may have removed
 * nodes. The finger's position is kept from began until the touch ends; only in that time can the
 * focus be set.
 */
#include "engine/touch/touch_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/polygon.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

bool listens(const Node& node) {
    return node.touchListener || (node.kind == NodeKind::container && node.widget);
}

// The point is in the node's own space.
bool covers(const Node& node, Point point) {
    const Rect box = node.box();
    if (node.kind == NodeKind::line)
        return box.grown(node.strokeWidth / 2, node.strokeWidth / 2).contains(point);
    if (!box.contains(point)) return false;

    // As shares of the box, a stretched circle is round again: with box.x 10 and width 40, x = 30
    // gives 0.5, the centre.
    const Point share{(point.x - box.x) / box.width, (point.y - box.y) / box.height};
    if (node.kind == NodeKind::circle) return std::hypot(share.x - 0.5, share.y - 0.5) <= 0.5;
    if (node.kind == NodeKind::polygon) {
        const Rect& natural = node.polygon->bounds;
        return node.polygon->contains(
            {natural.x + share.x * natural.width, natural.y + share.y * natural.height});
    }
    return true;
}

// Lists the listeners to ask, in order. The list is made first, since asking them may change the scene.
struct HitTest {
    const Scene& scene;
    std::vector<Handle> listeners;

    void visit(Node& node, Point inParent, bool heardAbove) {
        const bool heard = heardAbove || listens(node);
        if (!heard && !node.holdsChildren()) return;
        scene.settle(node);
        if (node.pose.alpha <= 0) return;

        const Point point = node.transform().undo(inParent);
        if (node.kind != NodeKind::group && !covers(node, point)) return;
        for (Node* child = node.lastChild; child; child = child->previous) visit(*child, point, heard);
        // Only leaves and containers with a widget count as hits; other parents are listed through
        // a hit inside them.
        if (!node.holdsChildren() || node.widget) addWithGroups(node);
    }

    void addWithGroups(const Node& hit) {
        for (const Node* node = &hit; node; node = node->parent) {
            if (listens(*node) && std::ranges::find(listeners, node->handle) == listeners.end()) {
                listeners.push_back(node->handle);
            }
        }
    }
};

}  // namespace

void TouchRouter::route(const Touch& touch, Node& root) {
    if (touch.phase == TouchPhase::began) cancel();
    if (touch.phase == TouchPhase::began || finger_) finger_ = touch.position;

    if (scene_.find(focus_)) {
        offer(focus_, touch);
    } else {
        HitTest test{scene_};
        test.visit(root, touch.position, false);
        for (const Handle listener : test.listeners) {
            // A listener may refuse the touch and still take the focus, which also ends the
            // search.
            if (offer(listener, touch) || scene_.find(focus_)) break;
        }
    }

    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        focus_ = {};
        finger_.reset();
    }
}

void TouchRouter::cancel() {
    const Handle holder = std::exchange(focus_, {});
    // Both fields are emptied before the call, so a cancel() from inside the listener finds no
    // finger and sends nothing.
    if (const auto finger = std::exchange(finger_, std::nullopt)) {
        offer(holder, {TouchPhase::cancelled, *finger, scene_.now()});
    }
}

void TouchRouter::setFocus(Handle object) {
    if (finger_) focus_ = object;
}

bool TouchRouter::offer(Handle object, const Touch& touch) const {
    const Node* node = scene_.find(object);
    if (!node) return false;
    // Copied out of the node, since either call may remove it.
    const auto listener = node->touchListener;
    const auto widget = node->widget;
    if (widget) widget->onTouch(touch);
    return (listener && (*listener)(touch)) || widget;
}

}  // namespace engine
