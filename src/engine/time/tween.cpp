/*
 * Starts and stops tweens through the engine's scene and timeline; an object without a node gets
 * an empty Tween.
 */
#include "engine/tween.h"

#include "engine/core/engine.h"

namespace engine {

Tween::operator bool() const { return Engine::exists() && Engine::current().scene.findMotion(handle_); }

void Tween::cancel() const {
    if (!*this) return;
    Scene& scene = Engine::current().scene;
    scene.removeMotion(*scene.findMotion(handle_));
}

Tween tween(Object object, TweenOptions options) {
    Node* node = nodeOf(object);
    return node ? Tween(Engine::current().timeline.addTween(*node, std::move(options))) : Tween();
}

void cancelTweens(Object object) {
    // Each pass takes the head off the node's list, so removeMotion must unlink it for the loop to
    // end.
    const Node* node = nodeOf(object);
    while (node && node->motions) Engine::current().scene.removeMotion(*node->motions);
}

}  // namespace engine
