/*
 * Runs the game through a driver, against a network that stores requests and a documents folder
 * made for each test. A launch ends the running driver and builds a new one from the same
 * `options`, so what the game saved carries over while the list of requests starts empty. Nearly
 * all the other methods go through `driver`, so a test must launch before it calls them.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/state/text.h"

namespace game {
namespace {

std::filesystem::path newTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "sarelune-test-XXXXXX";
    // `mkdtemp` makes the folder and writes the real name over the X's in `name` itself, which is
    // why the string cannot be const.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

}  // namespace

// The url must hold `q=`. The value runs to the next `&` or, without one, to the end. From
// `q=a%20b+c&x=1` comes `a b c`.
std::string ScriptedNetwork::Request::statement() const {
    const std::size_t start = url.find("q=") + 2;
    const std::string encoded = url.substr(start, url.find('&', start) - start);
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] == '%') {
            text += static_cast<char>(std::stoi(encoded.substr(at + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes the three characters of an escape. The
            // decoded character is not looked at again, so `%2B` stays a plus and does not become
            // a blank.
            at += 2;
        } else {
            text += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    return text;
}

int ScriptedNetwork::count(const std::string& part) const {
    return static_cast<int>(std::ranges::count_if(
        requests, [&](const Request& request) { return contains(request.statement(), part); }));
}

GameTest::GameTest() {
    options.game.size = {450, 800};
    options.game.deviceId = "test-device-0001";
    options.game.documents = newTemporaryFolder();
    options.date = {2026, 3, 5, 12, 0};
    // The driver shares this object with the test, which can therefore answer requests or set
    // `connected` while the game runs.
    options.network = network;
}

GameTest::~GameTest() {
    // The game must be gone before its documents are removed.
    quit();
    std::filesystem::remove_all(options.game.documents);
}

void GameTest::launch() {
    quit();
    // Comes after `quit`, so that requests of the ended game, with their listeners, do not mix
    // with those of the new one.
    network->requests.clear();
    driver = std::make_unique<drive::Driver>(options);
    wait(20);
}

// Launches twice: the first run supplies a record in `G` to start from, and the second reads the
// changed one from game.json.
void GameTest::launchToTitle(const std::function<void(SavedRecord&)>& prepare) {
    launch();
    SavedRecord record = G;
    record.agreeToTerms = "yes";
    record.seenIntro = 1;
    record.shownTutorial = 1;
    record.powerUpsTutorialClicked = {1, 1, 1, 1};
    if (record.onIos()) record.iOSplayerID = "G:1234567";
    // Runs after the values above are set, so a test can override each of them.
    if (prepare) prepare(record);
    quit();
    writeDocument("game.json", encodeRecord(record));

    launch();
    wait(3500);
    if (V.currentScreen == "connectScreen") tapText("Later");
    wait(1000);
}

void GameTest::waitForScreen(const std::string& screen) {
    const auto isThere = [&] { return V.currentScreen == screen && !transitionIsRunning(); };
    // Goes in steps of 50 milliseconds, so at most 400 of them, and stops as soon as the screen is
    // there.
    for (int waited = 0; waited < 20000 && !isThere(); waited += 50) wait(50);
    ASSERT_EQ(V.currentScreen, screen);
}

// A failed ASSERT leaves only this helper. The test's own body goes on, with the failure recorded.
void GameTest::tapText(const std::string& text) {
    ASSERT_TRUE(driver->tapText(text)) << "no text \"" << text << "\" on " << V.currentScreen;
}

void GameTest::tapImage(const std::string& fileEnding) {
    ASSERT_TRUE(driver->tapImage(fileEnding)) << "no image " << fileEnding << " on " << V.currentScreen;
}

void GameTest::pressAlert(const std::string& button) {
    ASSERT_TRUE(driver->pressAlertButton(button))
        << "no button \"" << button << "\" on alert \"" << alertTitle() << '"';
}

bool GameTest::showsText(const std::string& part) const {
    return std::ranges::any_of(driver->texts(),
                               [&](const drive::Shown& text) { return contains(text.content, part); });
}

bool GameTest::showsImage(const std::string& fileEnding) const {
    return std::ranges::any_of(
        driver->images(), [&](const drive::Shown& image) { return image.content.ends_with(fileEnding); });
}

std::string GameTest::alertTitle() const {
    const auto alert = driver->alert();
    return alert ? alert->title : "";
}

int GameTest::timesPlayed(const std::string& fileEnding) const {
    return static_cast<int>(std::ranges::count_if(
        driver->soundsPlayed(), [&](const std::string& file) { return file.ends_with(fileEnding); }));
}

std::optional<std::string> GameTest::readDocument(const std::string& name) const {
    const std::ifstream file(options.game.documents / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void GameTest::writeDocument(const std::string& name, const std::string& contents) const {
    std::ofstream(options.game.documents / name, std::ios::binary) << contents;
}

SavedRecord GameTest::savedRecord() const {
    // Throws when game.json is missing, so a test never compares against a made-up record.
    return completeRecord(decodeRecord(readDocument("game.json").value()).value());
}

}  // namespace game
