/*
 * Works out a node's rectangle in its own space from its pose, and keeps a text's size in step
 * with its layout.
 */
#include "engine/scene/node.h"

#include "engine/scene/polygon.h"
#include "engine/text/text_block.h"

namespace engine {

Rect Node::box() const {
    if (kind == NodeKind::line) return spanning({0, 0}, {pose.endX, pose.endY});

    Point corner{-anchor.x * pose.width, -anchor.y * pose.height};
    if (kind == NodeKind::polygon && polygon->bounds.width > 0 && polygon->bounds.height > 0) {
        const Rect& natural = polygon->bounds;
        // A polygon ignores the anchor: its bounds keep their place relative to the origin, scaled
        // with the size.
        corner = {natural.x * pose.width / natural.width, natural.y * pose.height / natural.height};
    }
    // A negative size extends the other way: width -30 with the anchor at 0 covers -30 to 0.
    return {corner.x + std::min(pose.width, 0.0), corner.y + std::min(pose.height, 0.0), std::abs(pose.width),
            std::abs(pose.height)};
}

void Node::showText(TextBlock block) {
    pose.width = block.size.width;
    pose.height = block.size.height;
    // The size is read above, before the block is moved from.
    text = std::make_shared<TextBlock>(std::move(block));
}

}  // namespace engine
