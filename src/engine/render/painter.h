// Walks the scene back to front and hands what is visible to the renderer, in as few draw calls as it can.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/render/picture_cache.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"

namespace engine {

class Painter {
public:
    Painter(std::shared_ptr<Renderer> renderer, const Scene& scene, Pictures& pictures);

    Renderer& renderer() { return *renderer_; }

    void paint(std::initializer_list<Node*> roots, const Transform& toPixels, Size pixels);
    // In the group's own space, wherever the group is and whatever its alpha.
    void paintChildren(Node& group, Size pixels);

    std::size_t textureBytes() const { return Atlas::bytes + pictureCache_.bytes(); }
    void releaseUnused() { pictureCache_.releaseUnused(); }

private:
    void visit(Node& node, const Transform& outer, double outerAlpha);
    void visitChildren(Node& group, const Transform& toPixels, double alpha);
    void paintContainer(Node& container, const Placed& placed);
    void paintImage(const Placed& image);
    void finish();

    std::shared_ptr<Renderer> renderer_;
    const Scene& scene_;
    Batch batch_;
    Atlas atlas_;
    PictureCache pictureCache_;
    ShapePainter shapes_;
};

}  // namespace engine
