/*
 * Plays the real game through a drive::Driver by touch, so that frames can be measured on the
 * screens a player sees. What to touch is decided from the game's own globals G and V rather than
 * from pictures. Reaching a question alternates between waiting and one touch at a time, and
 * answering expects that a question is already open.
 */
#include "bench/player.h"

#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "bench/scenery.h"
#include "engine/core/engine.h"
#include "engine/platform/openal_output.h"
#include "game/frame/framework.h"
#include "game/rules/question.h"

namespace bench {
namespace {

using game::G;
using game::V;

class NoNetwork : public engine::Network {
public:
    bool isConnected() const override { return false; }
    void get(const std::string& /*url*/, engine::ReplyListener /*listener*/) override {}
    void poll() override {}
};

std::shared_ptr<engine::AudioOutput> openUnheardSpeakers() {
    // OpenAL Soft reads this variable when it starts, so it must be set before the speakers are
    // opened. Its null driver mixes as usual and plays to no device.
    setenv("ALSOFT_DRIVERS", "null", 1);
    return engine::openSpeakers();
}

drive::DriverOptions optionsFor(const std::filesystem::path& documents,
                                std::shared_ptr<engine::Renderer> renderer) {
    return {.game = {.size = screen, .deviceId = "bench-device-0001", .documents = documents},
            .date = engine::LocalTime{2026, 3, 5, 12, 0},
            .network = std::make_shared<NoNetwork>(),
            .renderer = std::move(renderer),
            .audio = openUnheardSpeakers(),
            .writeInBackground = true};
}

}  // namespace

Player::Player(const std::filesystem::path& documents, std::shared_ptr<engine::Renderer> renderer)
    : driver_(optionsFor(documents, std::move(renderer))) {}

void Player::enrol(const std::filesystem::path& documents) {
    Player player(documents, nullptr);
    player.driver_.wait(engine::frameInterval);
    G.agreeToTerms = "yes";
    G.seenIntro = G.shownTutorial = G.registration = 1;
    G.powerUpsTutorialClicked = {1, 1, 1, 1};
    G.auth_type = "email";
    G.firstName = "Marisol";
    G.lastName = "Whitcombe";
    G.lives = 500;
    game::saveGame();
}

// A touch that comes too early, or finds nothing, is made again at the next turn.
void Player::moveOn() {
    const std::string& screenName = V.currentScreen;
    if (const auto alert = driver_.alert()) {
        // The last button declines a request, and confirms Continue.
        std::ignore = driver_.pressAlertButton(alert->buttons.back());
    } else if (screenName == "titleScreen") {
        std::ignore = driver_.tapText("Play!");
    } else if (screenName == "chooseQuestionsScreen") {
        std::ignore = driver_.tapImage("button2-genesis.png");
    } else if (screenName == "spinScreen") {
        std::ignore = driver_.tapText("SPIN");
    } else if (screenName == "levelUpScreen") {
        std::ignore = driver_.tapText("Great!");
    } else {
        // The slash admits only a file named exactly continue.png, since tapImage compares
        // endings.
        std::ignore = driver_.tapImage("/continue.png");
    }
}

void Player::reachQuestion() {
    constexpr double turnTime = 250;
    // At 250 ms a turn the limit comes to 250 seconds of game time; turns lost to transitions
    // count towards it.
    constexpr int mostTurns = 1000;
    std::string drawnScreen = V.currentScreen;
    for (int turn = 0; turn < mostTurns; ++turn) {
        driver_.wait(turnTime);
        if (game::transitionIsRunning()) continue;
        // The exchange stores the new name while comparing the old one, so further turns on the
        // same screen draw nothing.
        if (std::exchange(drawnScreen, V.currentScreen) != V.currentScreen) driver_.drawFrame();
        if (V.currentScreen == "questionScreen" && V.questionIsOpen()) return;
        moveOn();
    }
    throw std::runtime_error("The player is stuck on " + V.currentScreen);
}

void Player::answer(bool rightly) {
    const int answeredBefore = G.numberOfQuestionsAnswered;
    // The wrong pane is the next one, wrapping to the first: of 4 panes, 2 gives 2 % 4 + 1 = 3,
    // and 4 gives 1.
    const int pane = rightly ? V.correctAnswer : V.correctAnswer % game::answerPaneCount + 1;
    driver_.tap(V.answerPane_D[pane].screenBounds().center());
    if (G.numberOfQuestionsAnswered == answeredBefore) throw std::runtime_error("An answer was not taken");
}

void Player::playFrame() { skip(engine::frameInterval); }

void Player::skip(double milliseconds) {
    driver_.wait(milliseconds);
    driver_.drawFrame();
}

}  // namespace bench
