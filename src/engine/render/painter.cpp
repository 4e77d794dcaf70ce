/*
 * Walks the given nodes depth first, multiplying transforms and alphas on the way down, and adds
 * what can be seen to one batch. Each node is settled before its pose is read, then dropped if it
 * is too faint or outside the current clip. The clip belongs to the batch and is shared by the
 * whole walk, so a container narrows it for its children and puts it back.
 */
#include "engine/render/painter.h"

#include "engine/render/glyphs.h"

namespace engine {
namespace {

// Anything fainter changes no pixel.
constexpr double faintestAlpha = 1.0 / 255;

}  // namespace

// Members are built in the order of their declaration, so renderer_ must stay first there: the
// others take references to it. They are destroyed in reverse, which frees the cache's textures
// before this hold on the renderer ends.
Painter::Painter(std::shared_ptr<Renderer> renderer, const Scene& scene, Pictures& pictures)
    : renderer_(std::move(renderer)),
      scene_(scene),
      batch_(*renderer_),
      atlas_(*renderer_, batch_),
      pictureCache_(*renderer_, atlas_, pictures),
      shapes_(batch_, atlas_) {}

void Painter::paint(std::initializer_list<Node*> roots, const Transform& toPixels, Size pixels) {
    batch_.setClip({0, 0, pixels.width, pixels.height});
    for (Node* root : roots) visit(*root, toPixels, 1);
    finish();
}

void Painter::paintChildren(Node& group, Size pixels) {
    batch_.setClip({0, 0, pixels.width, pixels.height});
    visitChildren(group, {}, 1);
    finish();
}

void Painter::finish() {
    // The flush must come first, because waiting quads may refer to textures that endPainting
    // drops.
    batch_.flush();
    pictureCache_.endPainting();
}

void Painter::visitChildren(Node& group, const Transform& toPixels, double alpha) {
    for (Node* child = group.firstChild; child; child = child->next) visit(*child, toPixels, alpha);
}

void Painter::visit(Node& node, const Transform& outer, double outerAlpha) {
    scene_.settle(node);
    const double alpha = outerAlpha * node.pose.alpha;
    // Alphas multiply: a child at 0.05 in a group at 0.05 has 0.0025, below 1/255, and is skipped
    // with all it holds. The negated test also drops NaN.
    if (!(alpha >= faintestAlpha)) return;
    if (node.kind == NodeKind::group) return visitChildren(node, outer * node.transform(), alpha);

    const Placed placed{node, node.box(), outer * node.transform(), alpha};
    // A stroke reaches beyond the box, and a horizontal line has a box of no height at all, so the
    // test needs this margin.
    const double overhang = node.strokeWidth + 1;
    if (!overlap(placed.toPixels.around(placed.box.grown(overhang, overhang)), batch_.clip())) return;

    switch (node.kind) {
        case NodeKind::group: break;
        case NodeKind::container: return paintContainer(node, placed);
        case NodeKind::rect: return shapes_.rect(placed);
        case NodeKind::circle: return shapes_.circle(placed);
        case NodeKind::line: return shapes_.line(placed);
        case NodeKind::polygon: return shapes_.polygon(placed);
        case NodeKind::image: return paintImage(placed);
        case NodeKind::text: return paintText(placed, batch_, atlas_);
    }
}

void Painter::paintContainer(Node& container, const Placed& placed) {
    const Rect outerClip = batch_.clip();
    // Intersecting with the outer clip means that a nested container can only narrow what is
    // visible.
    const Rect clip = intersection(outerClip, placed.toPixels.around(placed.box));
    if (clip.width < 1 || clip.height < 1) return;
    batch_.setClip(clip);
    visitChildren(container, placed.toPixels, placed.alpha);
    batch_.setClip(outerClip);
}

void Painter::paintImage(const Placed& image) {
    const double scale = image.toPixels.scale();
    // Without a sprite the image itself is left out, but its stroke is still drawn.
    if (const auto sprite = pictureCache_.spriteFor(*image.node.picture,
                                                    {image.box.width * scale, image.box.height * scale})) {
        const Pixel tint = toPixel(image.node.fill, image.alpha);
        batch_.addQuad(*sprite, image.toPixels, image.box, tint, tint);
    }
    shapes_.strokeBox(image);
}

}  // namespace engine
