/*
 * Keeps the trees of nodes and the list of motions on each node. Children are linked from back to
 * front, and motions in the order in which they are applied. Methods that measure a node or change
 * its motions settle it first, so that they work on the pose of the present moment.
 */
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The node must have a parent. Its own links stay as they were, so moveToBack can still read
// node.parent afterwards.
void unlink(Node& node) {
    (node.previous ? node.previous->next : node.parent->firstChild) = node.next;
    (node.next ? node.next->previous : node.parent->lastChild) = node.previous;
}

void link(Node& node, Node& parent, Node* previous, Node* next) {
    node.parent = &parent;
    node.previous = previous;
    node.next = next;
    (previous ? previous->next : parent.firstChild) = &node;
    (next ? next->previous : parent.lastChild) = &node;
}

// The link in its node's list that points at a motion; for null, the end of the list.
Motion*& linkTo(Node& node, const Motion* motion) {
    // Walks the links rather than the motions, so the first motion needs no special case. A motion
    // that is not null must be in the list.
    Motion** at = &node.motions;
    while (*at != motion) at = &(*at)->next;
    return *at;
}

}  // namespace

Node& Scene::add(Node& parent, NodeKind kind) {
    Node& node = nodes_.add();
    node.kind = kind;
    link(node, parent, parent.lastChild, nullptr);
    return node;
}

void Scene::remove(Node& node) {
    if (!node.parent) return;
    unlink(node);
    destroy(node);
}

// Does not unlink the node from its parent; remove does that once, for the top of the subtree.
// Children and motions are taken off their lists before they are erased, so no link is read from
// an erased entry.
void Scene::destroy(Node& node) {
    while (Node* child = node.firstChild) {
        node.firstChild = child->next;
        destroy(*child);
    }
    while (const Motion* motion = node.motions) {
        node.motions = motion->next;
        motions_.erase(motion->handle);
    }
    if (node.keyListener) std::erase(keyListeners_, node.handle);
    nodes_.erase(node.handle);
}

void Scene::moveToFront(Node& node, Node& parent) {
    if (!node.parent) return;
    // Walks up from the new parent; meeting the node on the way means that the move would close a
    // loop.
    for (const Node* around = &parent; around; around = around->parent) {
        if (around == &node) return;
    }
    unlink(node);
    link(node, parent, parent.lastChild, nullptr);
}

void Scene::moveToBack(Node& node) {
    if (!node.parent) return;
    unlink(node);
    link(node, *node.parent, nullptr, node.parent->firstChild);
}

Motion& Scene::addMotion(Node& node) {
    Motion& motion = motions_.add();
    motion.node = &node;
    linkTo(node, nullptr) = &motion;
    return motion;
}

void Scene::startMotion(Motion& motion) {
    Node& node = *motion.node;
    // The motion must begin from the pose that the other motions have reached by now.
    settle(node);
    motion.begin(node.pose, now_);
    linkTo(node, &motion) = motion.next;
    // The motion goes to the end of the list, to be applied after the others. Were next not
    // cleared, the list could run in a circle.
    motion.next = nullptr;
    linkTo(node, nullptr) = &motion;
}

void Scene::removeMotion(Motion& motion) {
    settle(*motion.node);
    linkTo(*motion.node, &motion) = motion.next;
    motions_.erase(motion.handle);
}

// An empty group has no bounds, and must not stretch those of the group around it to its origin.
std::optional<Rect> Scene::boundsIfAny(Node& node) const {
    settle(node);
    if (node.kind != NodeKind::group) return node.box();

    std::optional<Rect> bounds;
    for (Node* child = node.firstChild; child; child = child->next) {
        if (const auto inner = boundsIfAny(*child)) {
            const Rect part = child->transform().around(*inner);
            bounds = bounds ? united(*bounds, part) : part;
        }
    }
    return bounds;
}

Rect Scene::localBounds(Node& node) const { return boundsIfAny(node).value_or(Rect{}); }

Transform Scene::toScreen(Node& node) const {
    settle(node);
    return node.parent ? toScreen(*node.parent) * node.transform() : node.transform();
}

void Scene::setKeyListener(Node& node, KeyListener listener) {
    // Erased first, so a node is listed once at most, and a new listener puts it at the end.
    std::erase(keyListeners_, node.handle);
    node.keyListener = listener ? std::make_shared<KeyListener>(std::move(listener)) : nullptr;
    if (node.keyListener) keyListeners_.push_back(node.handle);
}

}  // namespace engine
