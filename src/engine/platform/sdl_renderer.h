// Drawing through SDL, into a window on the desktop or into one that nobody sees.
#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Keeps SDL's video part running. Throws std::runtime_error when there is no display.
class SdlVideo {
public:
    enum class Display { desktop, offscreen };

    explicit SdlVideo(Display display);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool isOffscreen() const { return display_ == Display::offscreen; }

private:
    Display display_;
};

class SdlRenderer : public Renderer {
public:
    SdlRenderer(std::unique_ptr<SdlVideo> video, Size size, const std::string& title);

    std::unique_ptr<Texture> newTexture(int width, int height) override;
    Size beginFrame() override;
    void draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
              const Rect& clip) override;
    // Off the screen, this waits until the frame is completely drawn.
    void present() override;
    Bitmap capture(Size pixels, const std::function<void()>& paint) override;

    SDL_Window* window() const { return window_.get(); }

private:
    void clear();

    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

// Needs no display.
std::shared_ptr<Renderer> openOffscreenRenderer(Size size);

}  // namespace engine
