/*
 * Passes time, input and system events to the parts that make up one run. step() moves the clock,
 * the input calls go to the scene or to the alert above it, and draw() and screenshot() share
 * paintScreen(). Between suspend() and resume(), time and input are ignored. The static current_
 * is how the free functions find their engine.
 */
#include "engine/core/engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/painter.h"
#include "engine/widgets/widget.h"

namespace engine {

// Members are built in the order of their declaration, which must keep setup ahead of all that
// read it, and scene ahead of timeline and touches.
Engine::Engine(EngineSetup engineSetup)
    : setup(std::move(engineSetup)),
      random(setup.seed),
      fonts(setup.files, warnings),
      pictures(setup.files, warnings),
      timeline(scene),
      touches(scene),
      channels(setup.audio, setup.files, warnings),
      documents(setup.files, setup.writeInBackground) {
    // Thrown before current_ is changed, and the destructor does not run after it, so the existing
    // engine stays current.
    if (current_) throw std::logic_error("Only one engine can exist at a time");
    current_ = this;
}

Engine::~Engine() {
    channels.stopAll();
    current_ = nullptr;
}

void Engine::reportMissing() { throw std::logic_error("The engine is used before it has started"); }

void Engine::step(double milliseconds) {
    // Time that passes while suspended is dropped, not made up for later.
    if (suspended_) return;
    if (setup.network) setup.network->poll();
    timeline.advance(milliseconds);
    channels.update(scene.now());
}

Painter& Engine::painter() {
    // memoryUse() and releaseUnusedMemory() test painter_ themselves, so that asking them does not
    // open a renderer.
    if (!painter_) {
        if (!setup.openRenderer) throw std::runtime_error("There is nothing to draw with");
        painter_ = std::make_unique<Painter>(setup.openRenderer(), scene, pictures);
    }
    return *painter_;
}

void Engine::paintScreen(Size pixels) {
    // Each axis has its own factor: a frame of 900 x 1600 for a screen of 450 x 800 gives 2 and 2.
    const Transform toPixels{.a = pixels.width / setup.screen.width,
                             .d = pixels.height / setup.screen.height};
    painter().paint({&scene.stage(), &scene.overlay()}, toPixels, pixels);
}

void Engine::draw() { paintScreen(painter().renderer().beginFrame()); }

Bitmap Engine::screenshot() {
    // A bitmap has whole pixels, so a screen 450.5 wide is captured 451 wide, and paintScreen()
    // stretches the scene to fit.
    const Size pixels{std::ceil(setup.screen.width), std::ceil(setup.screen.height)};
    return painter().renderer().capture(pixels, [&] { paintScreen(pixels); });
}

void Engine::touch(TouchPhase phase, Point position) {
    if (suspended_) return;
    touches.route({phase, position, scene.now()}, alerts.current() ? scene.overlay() : scene.stage());
}

void Engine::key(const Key& key) {
    if (suspended_) return;
    if (alerts.current()) {
        if (key.name == "escape" && key.phase == KeyPhase::up) alerts.answer(alertCancelled);
        return;
    }
    // The field hears only presses, whereas the listeners below get both phases, even of a key the
    // field has used.
    if (const Node* field = nodeOf(keyboardOwner); field && key.phase == KeyPhase::down) {
        field->widget->onKey(key.name);
    }
    for (const Handle handle : scene.keyListeners()) {
        // Looked up anew each time, because an earlier listener may have removed the object.
        const Node* node = scene.find(handle);
        if (const auto listener = node ? node->keyListener : nullptr) (*listener)(key);
    }
}

void Engine::typeText(const std::string& text) {
    if (suspended_ || alerts.current()) return;
    if (const Node* field = nodeOf(keyboardOwner)) field->widget->onTyping(text);
}

void Engine::announce(SystemEvent event) const {
    // A copy, because the listener may replace itself.
    if (const auto listener = systemEventListener) listener(event);
}

void Engine::suspend() {
    if (suspended_) return;
    touches.cancel();
    // Comes before documents.finish(), so that what the listener saves now is written as well.
    announce(SystemEvent::applicationSuspend);
    channels.setPaused(true);
    // A suspended game may be ended without a word.
    documents.finish();
    suspended_ = true;
}

void Engine::resume() {
    if (!suspended_) return;
    suspended_ = false;
    channels.setPaused(false);
    announce(SystemEvent::applicationResume);
}

void Engine::exit() {
    announce(SystemEvent::applicationExit);
    documents.finish();
}

void Engine::warnOfLowMemory() {
    if (const auto listener = memoryWarningListener) listener();
}

MemoryUse Engine::memoryUse() const {
    return {scene.bytes() + timeline.bytes(), painter_ ? painter_->textureBytes() : 0};
}

void Engine::releaseUnusedMemory() {
    if (painter_) painter_->releaseUnused();
}

}  // namespace engine
