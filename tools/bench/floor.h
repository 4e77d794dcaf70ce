// The yardstick for frame times on this machine: 3,000 textured quads of 16 x 16 pixels, as one ready batch
// over a turning backdrop, drawn straight through SDL in a window of its own.
#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/platform/sdl_renderer.h"

namespace bench {

class Floor {
public:
    Floor();

    // To be called in turn with the frames that it is compared with, so that both meet the same load.
    void measureFrame();
    // The median of all the frames measured.
    double frameMs() const;

private:
    void scatterQuads();

    engine::SdlRenderer window_;
    SDL_Renderer* renderer_;  // it owns the textures
    SDL_Texture* backdrop_;
    SDL_Texture* square_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<double> times_;
};

}  // namespace bench
