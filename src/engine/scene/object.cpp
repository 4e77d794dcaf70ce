// The members of Object, Group and Text.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/display.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

Scene& scene() { return Engine::current().scene; }

// The getters pass a pointer to member, such as &Pose::x, so one body serves them. An object
// without a node reads as 0, even for scale.
double read(const Object& object, double Pose::*value) {
    const Node* node = nodeOf(object);
    return node ? node->pose.*value : 0;
}

void write(const Object& object, double Pose::*value, double number) {
    if (Node* node = nodeOf(object)) node->pose.*value = number;
}

// The node cannot be const here: measuring settles it, and a group's descendants with it, which
// may write their poses.
Rect localBounds(const Object& object) {
    Node* node = nodeOf(object);
    return node ? scene().localBounds(*node) : Rect{};
}

const TextBlock* blockOf(const Text& text) {
    const Node* node = nodeOf(text);
    return node ? node->text.get() : nullptr;
}

}  // namespace

Object::operator bool() const { return Engine::exists() && scene().find(handle_); }

void Object::remove() const {
    if (Node* node = nodeOf(*this)) scene().remove(*node);
}

// A root or a missing object yields an empty group, so toFront can call insert on the result
// unchecked.
Group Object::parent() const {
    const Node* node = nodeOf(*this);
    return node && node->parent ? Group(node->parent->handle) : Group();
}

void Object::toFront() const { parent().insert(*this); }

void Object::toBack() const {
    if (Node* node = nodeOf(*this)) Scene::moveToBack(*node);
}

double Object::x() const { return read(*this, &Pose::x); }
double Object::y() const { return read(*this, &Pose::y); }
void Object::setX(double x) const { write(*this, &Pose::x, x); }
void Object::setY(double y) const { write(*this, &Pose::y, y); }

void Object::setPosition(Point position) const {
    setX(position.x);
    setY(position.y);
}

void Object::moveBy(double dx, double dy) const { setPosition({x() + dx, y() + dy}); }

// Measured in the object's own space: its own scale and rotation leave the result alone, while
// those of a group's children count.
double Object::width() const { return localBounds(*this).width; }
double Object::height() const { return localBounds(*this).height; }

void Object::setSize(double width, double height) const {
    Node* node = nodeOf(*this);
    if (!node || !node->isSizable()) return;
    node->pose.width = width;
    node->pose.height = height;
}

// The position moves to where the new anchor already lies, so that the object stays in place. An
// unrotated object 100 wide at x = 200 and scale 1, going from anchor 0.5 to 0, gets the local
// offset (0 - 0.5) * 100 = -50, hence x = 150. The anchor is stored last, because the offset is
// measured from the old one.
void Object::setAnchor(Point anchor) const {
    Node* node = nodeOf(*this);
    if (!node || !node->hasAnchor()) return;
    setPosition(node->transform()(
        {(anchor.x - node->anchor.x) * node->pose.width, (anchor.y - node->anchor.y) * node->pose.height}));
    node->anchor = anchor;
}

// Rotation is left out, unlike in screenBounds. Local bounds from -50 to 50 at scale 2 and x = 200
// give a left edge of 100 and a width of 200.
Rect Object::frame() const {
    return Transform{.a = scale(), .d = scale(), .dx = x(), .dy = y()}.around(localBounds(*this));
}

Rect Object::screenBounds() const {
    Node* node = nodeOf(*this);
    return node ? scene().toScreen(*node).around(scene().localBounds(*node)) : Rect{};
}

double Object::rotation() const { return read(*this, &Pose::rotation); }
void Object::setRotation(double degrees) const { write(*this, &Pose::rotation, degrees); }
double Object::scale() const { return read(*this, &Pose::scale); }
void Object::setScale(double factor) const { write(*this, &Pose::scale, factor); }
double Object::alpha() const { return read(*this, &Pose::alpha); }
void Object::setAlpha(double alpha) const { write(*this, &Pose::alpha, std::clamp(alpha, 0.0, 1.0)); }

Color Object::fill() const {
    const Node* node = nodeOf(*this);
    return node ? node->fill : transparent;
}

void Object::setFill(Color color) const {
    if (Node* node = nodeOf(*this)) {
        node->fill = color;
        // Without the reset, the new color would become the top of the old gradient.
        node->gradientBottom.reset();
    }
}

void Object::setGradient(Color top, Color bottom) const {
    if (Node* node = nodeOf(*this)) {
        node->fill = top;
        node->gradientBottom = bottom;
    }
}

void Object::setStroke(Color color, double width) const {
    setStrokeColor(color);
    if (Node* node = nodeOf(*this)) node->strokeWidth = width;
}

// A line keeps its color in fill, so for a line this and setFill write the same field.
void Object::setStrokeColor(Color color) const {
    if (Node* node = nodeOf(*this)) (node->kind == NodeKind::line ? node->fill : node->strokeColor) = color;
}

double Object::strokeWidth() const {
    const Node* node = nodeOf(*this);
    return node ? node->strokeWidth : 0;
}

void Object::onTouch(TouchListener listener) const {
    if (Node* node = nodeOf(*this)) {
        // An empty listener is stored as null, which removes the old one. Whoever holds a copy of
        // the shared pointer keeps the function alive even if it replaces itself.
        node->touchListener = listener ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
    }
}

void Object::onKey(KeyListener listener) const {
    if (Node* node = nodeOf(*this)) scene().setKeyListener(*node, std::move(listener));
}

void Object::takeTouchFocus() const {
    if (*this) Engine::current().touches.setFocus(handle_);
}

bool Object::isEnabled() const {
    const Node* node = nodeOf(*this);
    return node && node->enabled;
}

void Object::setEnabled(bool enabled) const {
    if (Node* node = nodeOf(*this)) node->enabled = enabled;
}

// The child leaves its old parent. A root, or a group that contains this one, stays where it is.
void Group::insert(Object child) const {
    Node* group = nodeOf(*this);
    Node* node = nodeOf(child);
    if (group && node && group->holdsChildren()) Scene::moveToFront(*node, *group);
}

std::vector<Object> Group::children() const {
    std::vector<Object> result;
    if (const Node* group = nodeOf(*this)) {
        // The handles are collected from back to front, so the caller may move or remove children
        // while walking the result.
        for (const Node* child = group->firstChild; child; child = child->next)
            result.emplace_back(child->handle);
    }
    return result;
}

std::string Text::text() const {
    const TextBlock* block = blockOf(*this);
    return block ? block->text : "";
}

void Text::setText(const std::string& text) const {
    const TextBlock* block = blockOf(*this);
    // Equal text skips the layout. Otherwise the new block is built from the old style before
    // showText runs.
    if (block && block->text != text)
        nodeOf(*this)->showText(layOutText(text, block->style, Engine::current().fonts));
}

double Text::fontSize() const {
    const TextBlock* block = blockOf(*this);
    return block ? block->style.size : 0;
}

void Text::setFontSize(double size) const {
    if (const TextBlock* block = blockOf(*this)) {
        TextStyle style = block->style;
        style.size = size;
        nodeOf(*this)->showText(layOutText(block->text, style, Engine::current().fonts));
    }
}

}  // namespace engine
