// Drawing through SDL, into a window on the desktop or into one that nobody sees.
#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

enum class Display { desktop, offscreen };

// Starts SDL's video part for the rest of the process. Throws std::runtime_error when there is no display.
void startVideo(Display display);

class SdlRenderer : public Renderer {
public:
    SdlRenderer(Display display, Size size, const std::string& title);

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

    Display display_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

// Needs no display.
std::shared_ptr<Renderer> openOffscreenRenderer(Size size);

}  // namespace engine
