/*
 * Passes the renderer calls on to a real offscreen renderer and adds the time that they take to a
 * running total. measure() clears the total, times a whole frame and subtracts the total to find
 * the engine's share. Textures are wrapped as well, because uploads go through them and not
 * through the renderer.
 */
#include "bench/frame_meter.h"

#include "bench/measure.h"
#include "engine/platform/sdl_renderer.h"

namespace bench {
namespace {

// Adds to the meter's own total through a reference, so a texture must not be used after its meter
// is gone.
struct TimedTexture : engine::Texture {
    explicit TimedTexture(double& total) : driverMs(total) {}

    void upload(const engine::Bitmap& bitmap, int x, int y) override {
        driverMs += millisecondsFor([&] { inner->upload(bitmap, x, y); });
    }

    double& driverMs;
    std::unique_ptr<engine::Texture> inner;
};

}  // namespace

FrameMeter::FrameMeter(engine::Size screen) : renderer_(engine::openOffscreenRenderer(screen)) {}

void FrameMeter::measure(const std::function<void()>& frame) {
    driverMs_ = 0;
    drawCalls_ = 0;
    frameTimes_.push_back(millisecondsFor(frame));
    // A frame of 5 ms with 3.5 ms in the driver leaves 1.5 ms for the engine.
    engineTimes_.push_back(frameTimes_.back() - driverMs_);
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls_);
}

FrameFigures FrameMeter::figures() const {
    return {median(frameTimes_), percentile(engineTimes_, 0.99), mostDrawCalls_};
}

std::unique_ptr<engine::Texture> FrameMeter::newTexture(int width, int height) {
    auto texture = std::make_unique<TimedTexture>(driverMs_);
    driverMs_ += millisecondsFor([&] { texture->inner = renderer_->newTexture(width, height); });
    return texture;
}

engine::Size FrameMeter::beginFrame() {
    engine::Size pixels;
    driverMs_ += millisecondsFor([&] { pixels = renderer_->beginFrame(); });
    return pixels;
}

void FrameMeter::draw(engine::Texture& texture, std::span<const engine::Vertex> vertices,
                      std::span<const int> indices, const engine::Rect& clip) {
    ++drawCalls_;
    // The cast is unchecked: a texture drawn here must come from this class's newTexture().
    driverMs_ += millisecondsFor(
        [&] { renderer_->draw(*static_cast<TimedTexture&>(texture).inner, vertices, indices, clip); });
}

void FrameMeter::present() {
    driverMs_ += millisecondsFor([&] { renderer_->present(); });
}

engine::Bitmap FrameMeter::capture(engine::Size pixels, const std::function<void()>& paint) {
    // Passed on without timing the call as a whole.
    return renderer_->capture(pixels, paint);
}

}  // namespace bench
