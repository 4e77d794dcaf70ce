#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/sdl_renderer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// After a stall the game goes on from where it was, and does not rush through what it missed.
constexpr double longestStep = 250;

// As large as it can be up to `wanted`, in the same proportions.
Size fittedToDesktop(Size wanted, int roomForTitleBar) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const double factor =
        std::min({1.0, desktop.w / wanted.width, (desktop.h - roomForTitleBar) / wanted.height});
    return {std::floor(wanted.width * factor), std::floor(wanted.height * factor)};
}

std::string nameOf(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void handleKey(const SDL_KeyboardEvent& event, Engine& engine) {
    const bool down = event.type == SDL_KEYDOWN;
    if (down && isPaste(event.keysym)) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        if (text) engine.typeText(text.get());
    } else {
        engine.key({down ? KeyPhase::down : KeyPhase::up, nameOf(event.keysym.sym)});
    }
}

// A window manager may give the window another size than it asked for; the scene is stretched to fill it.
void handleTouch(TouchPhase phase, int x, int y, SDL_Window* window, Engine& engine) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    engine.touch(phase, {x * engine.setup.screen.width / width, y * engine.setup.screen.height / height});
}

void handleWindowChange(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return engine.suspend();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.resume();
        default: return;
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void handle(const SDL_Event& event, SDL_Window* window, Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                               event.button.x, event.button.y, window, engine);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return handleTouch(TouchPhase::moved, event.motion.x, event.motion.y, window, engine);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key, engine);
        case SDL_TEXTINPUT: return engine.typeText(event.text.text);
        case SDL_WINDOWEVENT: return handleWindowChange(event.window, engine);
        case SDL_APP_LOWMEMORY: return engine.warnOfLowMemory();
        default: return;
    }
}

}  // namespace

Window::Window(const std::string& title, std::optional<Size> size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startVideo(Display::desktop);
    // Without a size the screen is the window, and leaves room for a title bar. A screen of a given size is
    // drawn smaller when it would not fit the desktop at all.
    constexpr Size preferred{450, 800};
    constexpr int roomForTitleBar = 48;
    size_ = size ? *size : fittedToDesktop(preferred, roomForTitleBar);
    renderer_ = std::make_shared<SdlRenderer>(Display::desktop, fittedToDesktop(size_, 0), title);
    SDL_EnableScreenSaver();
}

void Window::equip(EngineSetup& setup) const {
    setup.screen = size_;
    setup.openRenderer = [renderer = renderer_] { return renderer; };
    setup.setIdleTimer = [](bool on) { on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); };
    setup.openWebPage = [](const std::string& url) {
        if (!isWebAddress(url) || SDL_OpenURL(url.c_str()) != 0)
            std::fprintf(stderr, "Cannot open %s\n", url.c_str());
    };
}

void Window::run(Engine& engine) const {
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (true) {
        if (engine.isSuspended()) {
            SDL_WaitEvent(nullptr);
            lastFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return engine.exit();
            handle(event, renderer_->window(), engine);
        }
        if (engine.isSuspended()) continue;

        const auto now = Clock::now();
        engine.step(std::min(Milliseconds(now - lastFrame).count(), longestStep));
        lastFrame = now;
        engine.draw();
        renderer_->present();

        // Where presenting waits for the display there is little or nothing left to sleep.
        nextFrame =
            std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(Milliseconds(frameInterval)),
                     Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace engine
