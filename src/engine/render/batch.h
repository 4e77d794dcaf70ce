// Gathers triangles into one draw call for as long as they share a texture and a clipping rectangle.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace engine {

// A rectangle of a texture.
struct Sprite {
    Texture* texture = nullptr;
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

inline Pixel toPixel(Color color, double alpha) {
    const double opacity = 255 * std::clamp(color.alpha * alpha, 0.0, 1.0);
    const auto level = [&](double part) {
        return static_cast<std::uint8_t>(std::min(1.0, std::max(0.0, part)) * opacity);
    };
    return {level(color.red), level(color.green), level(color.blue), level(1)};
}

class Batch {
public:
    explicit Batch(Renderer& renderer) : renderer_(renderer) {}

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip);

    void addQuad(const Sprite& sprite, const Transform& toPixels, const Rect& area, Pixel top, Pixel bottom);

    // For a mesh in the colour at the middle of a sprite. Returns the index that its first vertex will have.
    int beginMesh(const Sprite& sprite);
    void addVertex(Point position, Pixel color);
    void addTriangle(int first, int second, int third);

    void flush();

private:
    int use(Texture* texture);

    Renderer& renderer_;
    Texture* texture_ = nullptr;
    Sprite meshSprite_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
