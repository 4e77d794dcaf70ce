// Finds who is under a touch and asks their listeners, by the rules in input.h.
#pragma once

#include <optional>

#include "engine/scene/scene.h"

namespace engine {

class TouchRouter {
public:
    explicit TouchRouter(Scene& scene) : scene_(scene) {}

    void route(const Touch& touch, Node& root);
    // Tells the holder of the focus that its touch is over.
    void cancel();

    Handle focus() const { return scene_.find(focus_) ? focus_ : Handle{}; }
    // Does nothing while no finger is down.
    void setFocus(Handle object);

private:
    bool offer(Handle object, const Touch& touch) const;

    Scene& scene_;
    Handle focus_;
    std::optional<Point> finger_;
};

}  // namespace engine
