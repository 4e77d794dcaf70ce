// The graphics driver as the engine needs it: textures, and textured triangles in pixel coordinates.
// A failure that leaves nothing to draw on throws std::runtime_error.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"

namespace engine {

struct Vertex {
    float x;
    float y;
    Pixel color;
    float u;
    float v;
};

// Must be destroyed before its renderer.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void upload(const Bitmap& bitmap, int x, int y) = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> newTexture(int width, int height) = 0;

    // Clears the screen to black and gives its size in pixels.
    virtual Size beginFrame() = 0;
    // One draw call: three indices for each triangle.
    virtual void draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Rect& clip) = 0;
    virtual void present() = 0;

    // Sends what `paint` draws to a black bitmap in place of the screen.
    virtual Bitmap capture(Size pixels, const std::function<void()>& paint) = 0;
};

}  // namespace engine
