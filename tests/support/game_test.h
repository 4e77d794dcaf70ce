// The fixture for tests that run the real game: a documents folder of its own, a network that the test
// scripts, and short ways to act on the screen and to ask what it shows.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "game/frame/framework.h"
#include "game/frame/screens.h"

namespace game {

// Keeps every request until the test answers it.
class ScriptedNetwork : public engine::Network {
public:
    struct Request {
        std::string url;
        engine::ReplyListener answer;

        std::string statement() const;  // the decoded `q`
    };

    bool isConnected() const override { return connected; }
    void get(const std::string& url, engine::ReplyListener listener) override {
        requests.push_back({url, std::move(listener)});
    }
    void poll() override {}

    // How many requests so far have this in their statement.
    int count(const std::string& part) const;

    bool connected = true;
    std::deque<Request> requests;
};

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Ends the process if one runs, and starts another on the same documents. The splash is then up.
    void launch();
    // Launches a player who has been through the first screens, with a record changed as asked, and waits
    // for the title screen or, for a player who is not connected, passes the connect screen on the way.
    void launchToTitle(const std::function<void(SavedRecord&)>& prepare = {});
    void quit() { driver.reset(); }

    void wait(double milliseconds) { driver->wait(milliseconds); }
    // Until that screen is up and at rest; fails the test after 20 seconds of game time.
    void waitForScreen(const std::string& screen);
    // These fail the test when there is no such thing on the screen.
    void tapText(const std::string& text);
    void tapImage(const std::string& fileEnding);
    void pressAlert(const std::string& button);

    bool showsText(const std::string& part) const;
    bool showsImage(const std::string& fileEnding) const;
    std::string alertTitle() const;  // empty without an alert
    int timesPlayed(const std::string& fileEnding) const;

    std::optional<std::string> readDocument(const std::string& name) const;
    void writeDocument(const std::string& name, const std::string& contents) const;
    // What game.json holds now.
    SavedRecord savedRecord() const;

    // 450 x 800 in the simulator, on 5 March 2026; a test changes what it needs before it launches.
    drive::DriverOptions options;
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    std::unique_ptr<drive::Driver> driver;
};

}  // namespace game
