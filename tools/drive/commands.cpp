/*
 * Runs one line of text as a command on a Driver and gives back one line of answer. runCommand
 * splits off the first word; "state" is answered with JSON built from the driver and the game's
 * globals, and act carries out the rest. Failures travel as std::runtime_error, mostly through
 * require, and become an "error:" line at the top.
 */
#include "drive/commands.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "game/state/savedgame.h"
#include "game/state/variables.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Reads exactly Count numbers, whatever the blanks between them. "tap 5" fails for want of a
// second number and "tap 5 6 7" for the 7 left over, both with the usage as the complaint.
template <std::size_t Count>
std::array<double, Count> numbers(const std::string& arguments, const std::string& usage) {
    constexpr double largest = 1e10;
    std::array<double, Count> values{};
    std::istringstream stream(arguments);
    for (double& value : values) require(stream >> value && std::abs(value) < largest, "expected " + usage);
    require((stream >> std::ws).eof(), "expected " + usage);
    return values;
}

Json describe(const std::vector<Shown>& things, const char* contentName) {
    Json list = Json::array();
    for (const auto& [content, bounds] : things) {
        list.push_back({{contentName, content},
                        {"x", bounds.x},
                        {"y", bounds.y},
                        {"w", bounds.width},
                        {"h", bounds.height}});
    }
    return list;
}

std::string state(const Driver& driver) {
    const auto alert = driver.alert();
    const Json answer{
        {"screen", game::V.currentScreen},
        {"alert",
         alert ? Json{{"title", alert->title}, {"text", alert->text}, {"buttons", alert->buttons}} : Json()},
        {"texts", describe(driver.texts(), "text")},
        {"images", describe(driver.images(), "file")},
        {"objects", driver.objectCount()},
        {"record", Json::parse(game::encodeRecord(game::G))},
    };
    // Indent -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, since dump
    // would otherwise throw an exception that is no std::runtime_error and so passes the catch in
    // runCommand.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void act(Driver& driver, const std::string& command, const std::string& rest) {
    const auto text = [&]() -> const std::string& {
        require(!rest.empty(), command + " needs an argument");
        return rest;
    };
    if (command == "wait") {
        const auto [time] = numbers<1>(rest, "wait MS");
        // Driver::wait would quietly take a negative time as 0.
        require(time >= 0, "the clock cannot go back");
        driver.wait(time);
    } else if (command == "tap") {
        const auto [x, y] = numbers<2>(rest, "tap X Y");
        driver.tap({x, y});
    } else if (command == "drag") {
        const auto [x, y, toX, toY, time] = numbers<5>(rest, "drag X Y X2 Y2 MS");
        require(time >= 0, "the clock cannot go back");
        driver.drag({x, y}, {toX, toY}, time);
    } else if (command == "tap-text") {
        require(driver.tapText(text()), "no such text on the screen: " + rest);
    } else if (command == "tap-image") {
        require(driver.tapImage(text()), "no such image on the screen: " + rest);
    } else if (command == "type") {
        driver.type(text());
    } else if (command == "key") {
        driver.pressKey(text());
    } else if (command == "alert") {
        require(driver.pressAlertButton(text()), "no alert with the button " + rest);
    } else if (command == "suspend") {
        driver.suspend();
    } else if (command == "resume") {
        driver.resume();
    } else if (command == "shot") {
        require(driver.saveScreenshot(text()), "cannot write " + rest);
    } else {
        throw std::runtime_error("unknown command: " + command);
    }
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // Drops the end of a line that came with a carriage return.
    const std::string content = line.substr(0, line.find('\r'));
    const std::size_t blank = content.find(' ');
    const std::string command = content.substr(0, blank);
    try {
        if (command == "state") return state(driver);
        // Without a blank, blank + 1 wraps to 0 and substr would give the command itself as its
        // argument. All after the first blank belongs to the argument, so a text may hold blanks.
        act(driver, command, blank == std::string::npos ? "" : content.substr(blank + 1));
        return "ok";
    } catch (const std::runtime_error& error) {
        return std::string("error: ") + error.what();
    }
}

}  // namespace drive
