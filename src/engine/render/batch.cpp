/*
 * Collects vertices in pixels, and the indices that join them, until they have to be drawn.
 * `addQuad` and `beginMesh` go through `use`, which flushes when the texture changes; a new clip
 * flushes too. The last triangles wait for a `flush` from outside. Flushing restarts the indices
 * at 0, so nothing may flush between `beginMesh` and the last `addTriangle` of that mesh.
 */
#include "engine/render/batch.h"

namespace engine {
namespace {

Vertex vertexAt(Point position, Pixel color, float u, float v) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), color, u, v};
}

}  // namespace

void Batch::setClip(const Rect& clip) {
    // What has gathered belongs to the old rectangle and must be drawn with it.
    flush();
    clip_ = clip;
}

int Batch::use(Texture* texture) {
    // This comes before the assignment because `flush` draws with `texture_`.
    if (texture != texture_) flush();
    texture_ = texture;
    return static_cast<int>(vertices_.size());
}

void Batch::addQuad(const Sprite& sprite, const Transform& toPixels, const Rect& area, Pixel top,
                    Pixel bottom) {
    const int first = use(sprite.texture);
    vertices_.insert(vertices_.end(),
                     {vertexAt(toPixels({area.x, area.y}), top, sprite.left, sprite.top),
                      vertexAt(toPixels({area.right(), area.y}), top, sprite.right, sprite.top),
                      vertexAt(toPixels({area.right(), area.bottom()}), bottom, sprite.right, sprite.bottom),
                      vertexAt(toPixels({area.x, area.bottom()}), bottom, sprite.left, sprite.bottom)});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

int Batch::beginMesh(const Sprite& sprite) {
    meshSprite_ = sprite;
    return use(sprite.texture);
}

void Batch::addVertex(Point position, Pixel color) {
    vertices_.push_back(vertexAt(position, color, (meshSprite_.left + meshSprite_.right) / 2,
                                 (meshSprite_.top + meshSprite_.bottom) / 2));
}

void Batch::addTriangle(int first, int second, int third) {
    indices_.insert(indices_.end(), {first, second, third});
}

void Batch::flush() {
    if (!indices_.empty()) renderer_.draw(*texture_, vertices_, indices_, clip_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
