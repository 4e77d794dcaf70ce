/*
 * Draws a fixed batch of quads over a turning picture with bare SDL calls and keeps the time of
 * each frame. The constructor loads the textures and lays out the batch once, so that
 * measureFrame() has nothing to prepare but the angle. frameMs() then reduces the collected times
 * to their median.
 */
#include "bench/floor.h"

#include <SDL_image.h>

#include <random>
#include <stdexcept>

#include "bench/measure.h"
#include "bench/scenery.h"
#include "engine/platform/device.h"

namespace bench {
namespace {

constexpr int quadCount = 3000;
constexpr int quadSide = 16;

// Stops with SDL's own message if the texture could not be made; otherwise returns the same
// texture, set to blend and to scale smoothly.
SDL_Texture* blended(SDL_Texture* texture) {
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

// The members depend on each other in the order of their declaration: the window gives the
// renderer, and the renderer makes both textures.
Floor::Floor()
    : window_(engine::Display::offscreen, screen, ""),
      renderer_(SDL_GetRenderer(window_.window())),
      backdrop_(blended(IMG_LoadTexture(renderer_, (engine::resourceFolder() / backdropFile).c_str()))),
      square_(blended(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, quadSide,
                                        quadSide))) {
    const engine::Bitmap white = engine::whiteShape(quadSide, quadSide, [](int, int) { return 1.0; });
    SDL_UpdateTexture(square_, nullptr, white.pixels.data(), white.rowBytes());
    scatterQuads();
}

void Floor::scatterQuads() {
    // The fixed seed gives the same layout in each run, so that runs can be compared.
    std::mt19937 random(1);
    const auto within = [&](double length) {
        // Leaving out one side's length keeps the whole quad on the screen.
        return std::uniform_real_distribution<float>(0, static_cast<float>(length - quadSide))(random);
    };
    for (int quad = 0; quad < quadCount; ++quad) {
        const SDL_FPoint at{within(screen.width), within(screen.height)};
        // The unit corners serve twice, as offsets that are scaled to the quad's side and as
        // texture coordinates.
        for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            vertices_.push_back(
                {{at.x + corner.x * quadSide, at.y + corner.y * quadSide}, {255, 255, 255, 160}, corner});
        }
        // Two triangles share four vertices. Quad 2 starts at vertex 8 and gives 8, 9, 10 and 8,
        // 10, 11.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
}

void Floor::measureFrame() {
    const int side = 2 * static_cast<int>(screen.height);
    // Centred across, with the middle at three quarters of the height: for a height of 1000 the
    // side is 2000, the top -250 and the middle 750.
    const SDL_Rect area{(static_cast<int>(screen.width) - side) / 2, -side / 8, side, side};
    // The count of frames so far sets the angle, 0.05 degrees for each, so the 20th frame stands
    // at 1 degree.
    const double degrees = 0.05 * static_cast<double>(times_.size() + 1);
    times_.push_back(millisecondsFor([&] {
        window_.beginFrame();
        SDL_RenderCopyEx(renderer_, backdrop_, nullptr, &area, degrees, nullptr, SDL_FLIP_NONE);
        SDL_RenderGeometry(renderer_, square_, vertices_.data(), 4 * quadCount, indices_.data(),
                           6 * quadCount);
        window_.present();
    }));
}

double Floor::frameMs() const { return median(times_); }

}  // namespace bench
