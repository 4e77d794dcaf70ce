// The way from one question to the next, and into and out of a module.
#include "journeys/journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "engine/scene/survey.h"
#include "game/state/text.h"

namespace game {

Journey::Journey() {
    options.game.size = {320, 568};
    network->connected = false;

    // A whole game is saved some 30,000 times, and each save waits for the disk. Memory spares that wait.
    if (std::string inMemory = "/dev/shm/sarelune-test-XXXXXX"; mkdtemp(inMemory.data()) != nullptr)
        std::filesystem::remove(std::exchange(options.game.documents, inMemory));
}

// Looking and touching

void Journey::require(bool condition, const std::string& expectation) {
    // Throwing ends the journey from any depth of calls, as later steps build on this one; the
    // message gives the module, the screen and its texts to show where it stopped.
    if (condition) return;
    std::string texts;
    for (const drive::Shown& text : driver->texts()) texts += " [" + text.content + "]";
    throw std::runtime_error(fmt::format("Expected {}\nafter {} answers in module {}, on {}:{}", expectation,
                                         tally.current().answered(), tally.module, V.currentScreen, texts));
}

void Journey::await(const std::string& expectation, const std::function<bool()>& condition) {
    constexpr int longestCountDown = 200'000;
    constexpr int glance = 100;
    // The condition is checked before the first wait and once more after the last, so one that is
    // met right at the limit still passes.
    for (int waited = 0; waited < longestCountDown && !condition(); waited += glance) wait(glance);
    require(condition(), expectation);
}

void Journey::awaitScreen(const std::string& screen) {
    // A screen counts as reached only once its transition is over, because the next step may touch
    // it at once.
    await(screen, [&] { return V.currentScreen == screen && !transitionIsRunning(); });
}

void Journey::touchText(const std::string& text) { require(driver->tapText(text), "the text " + text); }

void Journey::touchImage(const std::string& fileEnding) {
    require(driver->tapImage(fileEnding), "the image " + fileEnding);
}

void Journey::answerAlert(const std::string& title, const std::string& button) {
    require(alertTitle() == title, "the alert " + title);
    // Searches the overlay alone, so the same word on the screen beneath the alert is not touched.
    const auto texts =
        engine::surveyOverlay(engine::Engine::current().scene, engine::NodeKind::text, engine::screenSize());
    const auto label = std::ranges::find(texts, button, &engine::Sighting::content);
    require(label != texts.end(), "the button " + button);
    driver->tap(label->bounds.center());
    ++timesSeen[title];
}

void Journey::requireTallyAgrees(const SavedRecord& record) {
    const std::string differences = tally.differencesFrom(record);
    require(differences.empty(), "the record to agree with the tally, but\n" + differences);
}

void Journey::requireNothingMissing() {
    const auto& files = engine::Engine::current().warnings.files();
    require(files.empty(), fmt::format("to find {}", fmt::join(files, ", ")));
}

// Into and out of a module

void Journey::startAsNewPlayer() {
    launch();
    awaitScreen("legalScreen");
    touchText("Accept");
    await("the intro", [&] { return showsImage("continue.png") && !transitionIsRunning(); });
    touchImage("continue.png");
    reachTitle();
    touchText("Play!");
    for (const char* pane : {"tutorialPane", "tutorialPane2"}) {
        awaitScreen(pane);
        touchImage("continue.png");
    }
}

void Journey::reachTitle() {
    // The connect screen stands before the title until the player has connected; waiting for it
    // after that would run into the limit.
    if (!isConnected_) {
        awaitScreen("connectScreen");
        touchText("Later");
    }
    awaitScreen("titleScreen");
}

void Journey::pressPlay() {
    touchText("Play!");
    // Without lives, Play! leads to the get-more screen, and the next day has to come first.
    if (tally.lives == 0) comeBackTomorrow();
}

void Journey::chooseModule(int number) {
    awaitScreen("chooseQuestionsScreen");
    wait(500);
    touchImage("button2-" + lowerCase(V.questionModulesAvailable_names[number]) + ".png");
    tally.module = number;
    // std::get throws when the bank could not be read. passAchievements compares answers with this
    // bank, so it has to change together with the module.
    bank_ = std::get<QuestionBank>(readQuestionBank(V.questionModulesAvailable[number]));
    if (tally.lives > 0) return arriveAtWheel();

    // The last life went with the last question of the module before.
    wait(1000);
    comeBackTomorrow();
    // Repeats only once, since coming back has set the lives to 3.
    chooseModule(number);
}

void Journey::lookAtCertificates() {
    awaitScreen("achievementsScreen");
    touchText("Share/Print Certificate");
    wait(1000);
    for (const std::string& category : bank_.categories) require(showsText(category), category);
    timesSeen["certificate"] +=
        static_cast<int>(std::ranges::count_if(driver->images(), [](const drive::Shown& image) {
            return image.content.ends_with("certificate_small.jpg");
        }));
    touchImage("closebutton.png");
    wait(1000);
}

void Journey::leaveFinishedModule() {
    lookAtCertificates();
    passAchievements();
    awaitScreen("progressAndRankingScreen");
    wait(1000);
    touchImage("continue.png");
    wait(7500);
    require(showsText("Game Over!"), "the game to be over");
    touchText("Play a New Questions Module");
    wait(1000);
    // A process that began with the finished module has yet to show its title.
    if (V.currentScreen == "titleScreen") pressPlay();
}

void Journey::startNewProcess() {
    constexpr double longestFlight = 2000;
    wait(longestFlight);
    // Asks the old process for files it could not find before a new one begins. The record loaded
    // by the launch then has to agree with the tally, so progress that was not saved shows up
    // here.
    requireNothingMissing();
    launch();
    ++timesSeen["relaunch"];
    requireTallyAgrees(G);
}

void Journey::relaunch() {
    startNewProcess();
    // A finished module comes up with its ending and not with the title, so the way through title
    // and chooser is left out.
    if (moduleIsPlayedOut()) return;
    reachTitle();
    pressPlay();
    chooseModule(tally.module);
}

void Journey::connect() {
    startNewProcess();
    awaitScreen("connectScreen");
    touchText("Sign in with Apple");
    // Takes the title from the alert itself, so any title passes and only the button is required.
    answerAlert(alertTitle(), "Sign In");
    // Has to be set before reachTitle, which would otherwise wait for the connect screen again.
    // The tally adds the reward of 10 gold and 5 lives itself, so that later comparisons with the
    // record hold.
    isConnected_ = true;
    tally.gold += 10;
    tally.lives += 5;
    reachTitle();
    pressPlay();
    chooseModule(tally.module);
}

// Between two questions

void Journey::playRound() {
    answerUntilContinuing(spin());
    if (moduleIsPlayedOut()) return;

    passProgressScreen();
    // Lives come before levels: without lives, a level just earned has to wait, and getMoreLives
    // catches up on it after a trade.
    if (tally.lives == 0) return getMoreLives();
    if (tally.levelEarned() > tally.current().level) levelUp();
    arriveAtWheel();
}

void Journey::arriveAtWheel() {
    awaitScreen("spinScreen");
    if (const auto prompt = driver->alert()) {
        // A rating request gets a Yes about three times in four; otherwise the last button is
        // pressed.
        const bool asksForRating = prompt->title == "Game Rating";
        answerAlert(asksForRating ? "Game Rating" : "Share with Friends",
                    asksForRating && !oneIn(4) ? "Yes" : prompt->buttons.back());
    }
}

void Journey::passProgressScreen() {
    awaitScreen("progressAndRankingScreen");
    const std::string totals =
        fmt::format("{} of {} correct", tally.current().right, tally.current().answered());
    require(showsText(totals), totals);
    touchImage("continue.png");
}

void Journey::getMoreLives() {
    awaitScreen("displayShop1Screen");
    require(showsImage("tradegoldforlives.png") == (tally.gold >= 50), "a trade on offer from 50 gold");
    // The chance is drawn first, so the tally is asked to pay 50 only when a trade is wanted.
    if (!oneIn(4) && tally.pay(50)) {
        ++timesSeen["trade"];
        touchImage("tradegoldforlives.png");
        tally.lives = 3;
        wait(5500);
        touchImage("continue.png");
        if (tally.levelEarned() > tally.current().level) levelUp();
        arriveAtWheel();
    } else {
        comeBackTomorrow();
        // A level already earned is not celebrated on this way; the check in a later playRound
        // finds it.
        chooseModule(tally.module);
    }
}

// From the get-more screen to the chooser.
void Journey::comeBackTomorrow() {
    ++timesSeen["next day"];
    awaitScreen("displayShop1Screen");
    touchImage("freelivestomorrow.png");
    awaitScreen("titleScreen");
    requireTallyAgrees(G);
    driver->suspend();
    // The date changes while the game is suspended, so that it meets the new day on resuming.
    // options.date keeps the day for later launches, and the driver passes it to the running game.
    ++options.date->day;
    driver->setDate(*options.date);
    driver->resume();
    tally.lives = 3;
    touchText("Play!");
}

void Journey::levelUp() {
    awaitScreen("levelUpScreen");
    tally.current().level = tally.levelEarned();
    const std::string level = "Level " + std::to_string(tally.current().level);
    require(showsText(level), level);
    touchText("Great!");

    // A wisdom break does not follow every level, so this looks after a short wait instead of
    // awaiting the screen.
    wait(100);
    if (V.currentScreen == "wisdomBreakScreen") {
        ++timesSeen["wisdom break"];
        awaitScreen("wisdomBreakScreen");
        require(!showsText("ERROR"), "a passage");
        touchImage("continue.png");
        ++tally.wisdomBreaks;
        tally.gold += 3;
    }
    passAchievements();
}

void Journey::passAchievements() {
    awaitScreen("achievementsScreen");
    bool hasCertificate = false;
    // A category is complete when its answers equal its questions in number, and one such category
    // is enough for the certificate alert. Once connected, the player is no longer expected to see
    // that alert.
    for (int slot = firstCategorySlot; slot <= wheelSlotCount; ++slot)
        hasCertificate |= tally.current().answeredPerSlot[slot] == bank_.questions[slot].size();
    if (hasCertificate && !isConnected_) answerAlert("Certificate Available!", "Later");
    touchImage("continue.png");
}

}  // namespace game
