/*
 * Walks a layer from back to front and collects the texts or images that can be seen. Each visit
 * hands its children the transform to the screen and the window still open to them. A node that is
 * too faint or lies outside the window ends the walk there, along with its descendants.
 */
#include "engine/scene/survey.h"

#include "engine/scene/pictures.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

// An object is hidden at alpha 0.01 when it must still take touches.
constexpr double faintestSeen = 0.015;

struct Surveyor {
    const Scene& scene;
    NodeKind wanted;
    std::vector<Sighting> found;

    void visit(Node& node, const Transform& outer, Rect window) {
        // Nodes that can neither match nor lead to a match are skipped before the cost of settling
        // them.
        if (node.kind != wanted && !node.holdsChildren()) return;
        scene.settle(node);
        if (node.pose.alpha < faintestSeen) return;

        const Transform toScreen = outer * node.transform();
        const Rect bounds = toScreen.around(node.box());
        // A group does not clip, so its children keep the outer window; other nodes narrow it for
        // theirs.
        if (node.kind != NodeKind::group) {
            if (!overlap(bounds, window)) return;
            window = intersection(bounds, window);
        }
        // A clear fill keeps the node itself out of the result, but its children are still
        // visited.
        if (node.kind == wanted && node.fill.alpha > 0) {
            found.push_back({node.text ? node.text->text : node.picture->file.name, bounds, window});
        }
        for (Node* child = node.firstChild; child; child = child->next) visit(*child, toScreen, window);
    }
};

std::vector<Sighting> surveyLayer(Scene& scene, Node& layer, NodeKind kind, Size screen) {
    Surveyor surveyor{scene, kind};
    surveyor.visit(layer, {}, {0, 0, screen.width, screen.height});
    return std::move(surveyor.found);
}

}  // namespace

std::vector<Sighting> survey(Scene& scene, NodeKind kind, Size screen) {
    return surveyLayer(scene, scene.stage(), kind, screen);
}

std::vector<Sighting> surveyOverlay(Scene& scene, NodeKind kind, Size screen) {
    return surveyLayer(scene, scene.overlay(), kind, screen);
}

// The node itself is not counted, but hidden ones are. Two children, one of them with three of its
// own, give (1 + 3) + 1 = 5.
int countDescendants(const Node& node) {
    int count = 0;
    for (const Node* child = node.firstChild; child; child = child->next)
        count += 1 + countDescendants(*child);
    return count;
}

}  // namespace engine
