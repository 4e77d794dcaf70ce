/*
 * Draws the engine's textured triangles with SDL's accelerated renderer, into a visible window or
 * a hidden one. startVideo() has to choose the video driver before the constructor opens the
 * window and the renderer on it. A frame then runs from beginFrame(), which clears and reports the
 * size in pixels, through draw() to present(). capture() sends the same drawing into a texture and
 * reads it back. Failures while starting or capturing are thrown with SDL's own message.
 */
#include "engine/platform/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Rounds to the nearest, halves away from zero: 2.5 becomes 3.
int whole(double value) { return static_cast<int>(std::lround(value)); }

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
        : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height),
                   SDL_DestroyTexture) {
        // Adds the source as it is to the target times (1 - source alpha), so pixels must come
        // with their colour already multiplied by alpha. White at half alpha is stored as 0.5 and
        // gives 0.5 over black; the usual blending would multiply again and give 0.25.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (!texture_ || SDL_SetTextureBlendMode(get(), premultiplied) != 0) fail("Cannot make a texture");
        SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
    }

    // x and y are the corner within the texture where the bitmap goes; the bitmap has to fit from
    // there.
    void upload(const Bitmap& bitmap, int x, int y) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(get(), &area, bitmap.pixels.data(), bitmap.rowBytes());
    }

    SDL_Texture* get() const { return texture_.get(); }

private:
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
};

// Left to itself, SDL falls back on drawing off the screen when it finds no desktop, and the game would run
// unseen. SDL_VIDEODRIVER in the environment still has the last word.
void askForDesktop() {
    // SDL tries the names in order, so Wayland is used only when X11 cannot be opened.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

}  // namespace

void startVideo(Display display) {
    // The first call decides the driver for the process; a later one for the other kind of display
    // changes nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (display == Display::offscreen) {
        // This priority also beats an SDL_VIDEODRIVER in the environment, which a plain hint does
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing reads the events off the screen, so a signal must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        askForDesktop();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a display");
    // Held for good, because graphics drivers leak memory each time they are unloaded.
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("Cannot start OpenGL");
}

SdlRenderer::SdlRenderer(Display display, Size size, const std::string& title)
    : display_(display), window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    startVideo(display);
    const bool offscreen = display == Display::offscreen;
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.width), whole(size.height),
        SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI)));
    if (!window_) fail("Cannot open a window");
    // On the desktop present() waits for the screen's refresh; off the screen nothing holds the
    // frames back to that pace.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    renderer_.reset(SDL_CreateRenderer(window(), -1, flags));
    if (!renderer_) fail("Cannot start OpenGL");
}

// SDL frees a renderer's textures along with it, so the texture must be let go before this
// renderer is.
std::unique_ptr<Texture> SdlRenderer::newTexture(int width, int height) {
    return std::make_unique<SdlTexture>(renderer_.get(), SDL_TEXTUREACCESS_STATIC, width, height);
}

void SdlRenderer::clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

Size SdlRenderer::beginFrame() {
    clear();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void SdlRenderer::draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Rect& clip) {
    // The vertices are passed to SDL without conversion, so Vertex must keep the layout of
    // SDL_Vertex.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    // The edges are rounded, not the width, so that neighbouring clips meet without a gap or an
    // overlap. From 0.4 with a width of 10.2, the right edge 10.6 becomes 11 and the width 11, and
    // a clip that starts at 10.6 starts at 11 too.
    const SDL_Rect area{whole(clip.x), whole(clip.y), whole(clip.right()) - whole(clip.x),
                        whole(clip.bottom()) - whole(clip.y)};
    SDL_RenderSetClipRect(renderer_.get(), &area);
    // The cast is unchecked: only textures from newTexture() may come here.
    SDL_RenderGeometry(renderer_.get(), static_cast<SdlTexture&>(texture).get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::present() {
    if (display_ == Display::offscreen) {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel{};
        // The pixel itself is not used. Reading it makes the graphics driver finish the drawing
        // first, and it must come before the present, after which the contents are no longer
        // defined.
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlRenderer::capture(Size pixels, const std::function<void()>& paint) {
    // Destroying the target makes the screen the target again.
    const SdlTexture target(renderer_.get(), SDL_TEXTUREACCESS_TARGET, whole(pixels.width),
                            whole(pixels.height));
    if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) fail("Cannot draw off the screen");
    // From here on the target is the texture, so this and paint() leave the window's picture
    // alone. What paint() does not cover comes out as opaque black.
    clear();
    paint();
    Bitmap bitmap(whole(pixels.width), whole(pixels.height));
    // In bands, because SDL reads through a temporary copy of all that is asked for.
    constexpr int bandHeight = 32;
    for (int y = 0; y < bitmap.height; y += bandHeight) {
        // The last band is cut to what is left: a height of 100 gives bands at 0, 32, 64 and 96,
        // the last of 4 rows.
        const SDL_Rect band{0, y, bitmap.width, std::min(bandHeight, bitmap.height - y)};
        if (SDL_RenderReadPixels(renderer_.get(), &band, SDL_PIXELFORMAT_RGBA32, &bitmap.at(0, y),
                                 bitmap.rowBytes()) != 0) {
            fail("Cannot read what was drawn");
        }
    }
    return bitmap;
}

std::shared_ptr<Renderer> openOffscreenRenderer(Size size) {
    return std::make_shared<SdlRenderer>(Display::offscreen, size, "");
}

}  // namespace engine
