// A renderer off the screen that counts the draw calls of each frame, and tells the time spent in the
// graphics driver from the time spent outside it. Hand it to an engine or a Driver, and run each frame
// through measure().
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace bench {

struct FrameFigures {
    double frameMs;      // the median
    double engineMsP99;  // outside the graphics driver
    int drawCalls;       // the most in one frame
};

class FrameMeter : public engine::Renderer {
public:
    explicit FrameMeter(engine::Size screen);

    // `frame` steps the clock, draws and presents.
    void measure(const std::function<void()>& frame);
    // Of all the frames measured.
    FrameFigures figures() const;

    std::unique_ptr<engine::Texture> newTexture(int width, int height) override;
    engine::Size beginFrame() override;
    void draw(engine::Texture& texture, std::span<const engine::Vertex> vertices,
              std::span<const int> indices, const engine::Rect& clip) override;
    void present() override;
    engine::Bitmap capture(engine::Size pixels, const std::function<void()>& paint) override;

private:
    std::shared_ptr<engine::Renderer> renderer_;
    double driverMs_ = 0;
    int drawCalls_ = 0;
    int mostDrawCalls_ = 0;
    std::vector<double> frameTimes_;
    std::vector<double> engineTimes_;
};

}  // namespace bench
