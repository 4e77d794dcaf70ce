// Runs the real game without a window, on the virtual clock: for `sarelune-drive`, and for tests. Making a
// Driver starts a process of the game, and destroying it ends that process; one exists at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/dialogs.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/render/renderer.h"
#include "engine/sound/audio_output.h"
#include "engine/storage/file_store.h"
#include "engine/system.h"
#include "services/services.h"

namespace drive {

struct DriverOptions {
    app::GameOptions game;
    std::filesystem::path resources;  // the shipped ones when empty
    unsigned seed = 1;
    std::optional<engine::LocalTime> date;       // today when absent; it moves on with the virtual clock
    std::shared_ptr<engine::Network> network;    // real HTTPS when absent
    std::optional<services::Services> services;  // the desktop stand-ins when absent
    std::optional<services::NotificationEvent> launchNotification;
    engine::WriteFault writeFault;               // lets a test fail any step of replacing a file
    std::shared_ptr<engine::Renderer> renderer;  // when absent, one is opened off the screen if it is needed
    std::shared_ptr<engine::AudioOutput> audio;  // when absent, sounds are only listed for soundsPlayed()
    bool writeInBackground = false;              // as the window does; otherwise each save is made at once
};

// A text, or the file of an image, with the rectangle that it covers on the screen.
struct Shown {
    std::string content;
    engine::Rect bounds;
};

class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    // Requests to a real server are answered within the wait. While the game is suspended only the date
    // moves.
    void wait(double milliseconds);

    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to, double milliseconds);
    void touch(engine::TouchPhase phase, engine::Point point);
    // These are false when there is no such thing on the screen.
    [[nodiscard]] bool tapText(const std::string& text);
    [[nodiscard]] bool tapImage(const std::string& fileEnding);
    [[nodiscard]] bool pressAlertButton(const std::string& button);
    void type(const std::string& text);
    void pressKey(const std::string& name);

    void suspend();
    void resume();
    void warnOfLowMemory();
    void setDate(engine::LocalTime date);

    // Only what is on the screen and visible, back to front.
    std::vector<Shown> texts() const;
    std::vector<Shown> images() const;
    std::optional<engine::Alert> alert() const;
    int objectCount() const;

    // Since the process began, oldest first.
    const std::vector<std::string>& soundsPlayed() const;  // files, of sounds and streams alike
    const std::vector<std::string>& pagesOpened() const;

    [[nodiscard]] bool saveScreenshot(const std::filesystem::path& png);
    // Draws and presents one frame, as the window does after each step of the clock.
    void drawFrame();

private:
    struct Process;
    std::unique_ptr<Process> process_;
};

}  // namespace drive
