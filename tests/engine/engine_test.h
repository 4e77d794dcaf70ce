// An engine without a game, on a screen of 200 x 300, with empty folders of its own but for the fonts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/sdl_renderer.h"

namespace engine {

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        // mkdtemp() writes the unique name over the X's, so it needs a string it may change.
        std::string pattern = std::filesystem::temp_directory_path() / "sarelune-engine-XXXXXX";
        folder = mkdtemp(pattern.data());
        setup.screen = {200, 300};
        setup.files = {folder / "resources", folder / "documents"};
        // Reads the screen size when called, so a test can change it and restart().
        setup.openRenderer = [this] { return openOffscreenRenderer(setup.screen); };
        std::filesystem::create_directory(setup.files.resources);
        std::filesystem::create_directory_symlink(resourceFolder() / "fonts",
                                                  setup.files.resources / "fonts");
        restart();
    }

    ~EngineTest() override {
        // The engine goes first, as it may still have writes to finish in the folder. remove_all()
        // takes away the link to the fonts, not the fonts behind it.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // With what the test has changed in `setup`.
    void restart() {
        // The old engine ends before the new one is made, so the two never share the folders.
        engine.reset();
        engine.emplace(setup);
    }

    void wait(double milliseconds) { engine->step(milliseconds); }

    void tap(Point point) {
        engine->touch(TouchPhase::began, point);
        engine->touch(TouchPhase::ended, point);
    }

    void press(const std::string& key) {
        engine->key({KeyPhase::down, key});
        engine->key({KeyPhase::up, key});
    }

    // Notes the event when the action runs, so events shows the order of the calls.
    Action noting(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    std::filesystem::path folder;
    EngineSetup setup;
    std::optional<Engine> engine;
    std::vector<std::string> events;
};

inline void expectRect(const Rect& actual, const Rect& expected) {
    using testing::DoubleNear;
    // FieldsAre matches by position: x, y, width, height.
    EXPECT_THAT(actual,
                testing::FieldsAre(DoubleNear(expected.x, 1e-6), DoubleNear(expected.y, 1e-6),
                                   DoubleNear(expected.width, 1e-6), DoubleNear(expected.height, 1e-6)));
}

}  // namespace engine
