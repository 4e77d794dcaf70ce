#include "bench/floor.h"

#include <SDL_image.h>

#include <random>
#include <stdexcept>

#include "bench/measure.h"
#include "engine/platform/sdl_renderer.h"

namespace bench {
namespace {

constexpr int quadCount = 3000;
constexpr int quadSide = 16;
constexpr int frameCount = 300;

struct Quads {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Quads scatteredQuads(engine::Size screen) {
    std::mt19937 random(1);
    const auto within = [&](double length) {
        return std::uniform_real_distribution<float>(0, static_cast<float>(length - quadSide))(random);
    };
    Quads quads;
    for (int quad = 0; quad < quadCount; ++quad) {
        const SDL_FPoint at{within(screen.width), within(screen.height)};
        for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            quads.vertices.push_back(
                {{at.x + corner.x * quadSide, at.y + corner.y * quadSide}, {255, 255, 255, 160}, corner});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(4 * quad + corner);
    }
    return quads;
}

// The renderer owns its textures.
SDL_Texture* blended(SDL_Texture* texture) {
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

double measureFloor(engine::Size screen, const std::filesystem::path& backdrop) {
    engine::SdlRenderer window(engine::Display::offscreen, screen, "");
    SDL_Renderer* renderer = SDL_GetRenderer(window.window());

    SDL_Texture* picture = blended(IMG_LoadTexture(renderer, backdrop.c_str()));
    const int side = 2 * static_cast<int>(screen.height);
    const SDL_Rect area{(static_cast<int>(screen.width) - side) / 2, -side / 8, side, side};

    SDL_Texture* dot = blended(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, quadSide, quadSide));
    const engine::Bitmap square = engine::whiteShape(quadSide, quadSide, [](int, int) { return 1.0; });
    SDL_UpdateTexture(dot, nullptr, square.pixels.data(), square.rowBytes());
    const Quads quads = scatteredQuads(screen);

    std::vector<double> times;
    for (int frame = 1; frame <= frameCount; ++frame) {
        times.push_back(millisecondsFor([&] {
            window.beginFrame();
            SDL_RenderCopyEx(renderer, picture, nullptr, &area, frame * 0.05, nullptr, SDL_FLIP_NONE);
            SDL_RenderGeometry(renderer, dot, quads.vertices.data(), 4 * quadCount, quads.indices.data(),
                               6 * quadCount);
            window.present();
        }));
    }
    return median(times);
}

}  // namespace bench
