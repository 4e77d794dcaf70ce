// One run of the engine. The free functions of the headers in engine/ act on the Engine that exists, and
// destroying it drops every object, timer and listener. All that lies outside the process is handed in, and
// so is time: the window and the headless driver differ only in what they hand in and when they call step().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "engine/core/warnings.h"
#include "engine/network.h"
#include "engine/render/renderer.h"
#include "engine/scene/pictures.h"
#include "engine/scene/scene.h"
#include "engine/sound/channels.h"
#include "engine/storage/document_writer.h"
#include "engine/storage/file_store.h"
#include "engine/system.h"
#include "engine/text/fonts.h"
#include "engine/time/timeline.h"
#include "engine/touch/touch_router.h"
#include "engine/widgets/alerts.h"

namespace engine {

class Painter;

inline constexpr double frameInterval = 1000.0 / 60;

struct EngineSetup {
    Size screen{450, 800};
    DeviceInfo device;
    unsigned seed = 1;
    std::function<std::int64_t()> calendar;  // seconds since 1970; the system's when empty
    FileStore files;
    bool writeInBackground = false;                           // documents, as replaceFileSoon() says
    std::shared_ptr<Network> network;                         // offline when absent
    std::shared_ptr<AudioOutput> audio;                       // silent when absent
    std::function<std::shared_ptr<Renderer>()> openRenderer;  // not called until something is drawn
    std::function<void(const std::string& url)> openWebPage;
    std::function<void(bool on)> setIdleTimer;
};

class Engine {
public:
    explicit Engine(EngineSetup engineSetup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists() { return current_ != nullptr; }
    static Engine& current() {
        if (!current_) reportMissing();
        return *current_;
    }

    // One frame without its drawing: hands over replies, then fires what falls due in this much time.
    void step(double milliseconds);
    // Paints the scene on the renderer's screen, which the caller then presents.
    void draw();
    // What draw() would show, one pixel to the unit.
    Bitmap screenshot();
    Painter& painter();

    void touch(TouchPhase phase, Point position);
    void key(const Key& key);
    void typeText(const std::string& text);

    void suspend();
    void resume();
    void exit();
    void warnOfLowMemory();
    bool isSuspended() const { return suspended_; }

    MemoryUse memoryUse() const;
    void releaseUnusedMemory();

    // The parts that the free functions act on.
    const EngineSetup setup;
    Warnings warnings;
    std::mt19937 random;
    Fonts fonts;
    Pictures pictures;
    Scene scene;
    Timeline timeline;
    TouchRouter touches;
    Channels channels;
    Alerts alerts;
    DocumentWriter documents;
    TextField keyboardOwner;
    int appBadge = 0;
    std::function<void(SystemEvent)> systemEventListener;
    std::function<void()> memoryWarningListener;
    // Expires with the engine, for callbacks that something longer-lived holds.
    const std::shared_ptr<bool> lifetime = std::make_shared<bool>();

private:
    [[noreturn]] static void reportMissing();
    void announce(SystemEvent event) const;
    void paintScreen(Size pixels);

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool suspended_ = false;
};

// The node behind an object, with its tweened values up to date; null when the object has gone.
inline Node* nodeOf(const Object& object) {
    return Engine::exists() ? Engine::current().scene.findSettled(object.handle()) : nullptr;
}

}  // namespace engine
