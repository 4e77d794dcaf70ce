// Owns the nodes and their motions. There are two trees: the game's stage, and the overlay that alerts use.
#pragma once

#include <vector>

#include "engine/core/slot_map.h"
#include "engine/scene/node.h"

namespace engine {

class Scene {
public:
    Scene() : stage_(nodes_.add()), overlay_(nodes_.add()) {}

    Node& stage() { return stage_; }
    Node& overlay() { return overlay_; }

    double now() const { return now_; }
    void setNow(double time) { now_ = time; }

    Node* find(Handle handle) const { return nodes_.find(handle); }
    Node* findSettled(Handle handle) const {
        Node* node = find(handle);
        if (node) settle(*node);
        return node;
    }

    // Brings the pose up to the present. To be called before a pose is read or written.
    void settle(Node& node) const {
        if (!node.motions || node.settledAt == now_) return;
        node.settledAt = now_;
        for (const Motion* motion = node.motions; motion; motion = motion->next) {
            if (motion->running) motion->apply(node.pose, now_);
        }
    }

    Node& add(Node& parent, NodeKind kind);
    // The roots cannot be removed or moved, and no group can be moved into itself.
    void remove(Node& node);
    static void moveToFront(Node& node, Node& parent);
    static void moveToBack(Node& node);

    Motion& addMotion(Node& node);
    Motion* findMotion(Handle handle) const { return motions_.find(handle); }
    void startMotion(Motion& motion);
    // Leaves the node as it is at this moment.
    void removeMotion(Motion& motion);

    Rect localBounds(Node& node) const;
    Transform toScreen(Node& node) const;

    void setKeyListener(Node& node, KeyListener listener);
    // A copy, because a listener may change the scene.
    std::vector<Handle> keyListeners() const { return keyListeners_; }

    std::size_t bytes() const { return nodes_.bytes() + motions_.bytes(); }

private:
    void destroy(Node& node);
    std::optional<Rect> boundsIfAny(Node& node) const;

    SlotMap<Node> nodes_;
    SlotMap<Motion> motions_;
    Node& stage_;
    Node& overlay_;
    std::vector<Handle> keyListeners_;
    double now_ = 0;
};

}  // namespace engine
