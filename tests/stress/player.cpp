/*
 * Plays the game at random against a local server, through a network that loses, garbles or delays
 * some of the replies, and checks that the player's record stays consistent. After startAs(), each
 * step() takes one action, lets game time pass and then checks the record in memory and the one in
 * game.json. settle() makes the network reliable, answers the alerts that are up, expects a single
 * screen to stand and asks workingControl() for something on it that reacts to a tap. The network
 * and the player are built from one seed, which the failure messages print so that a run can be
 * repeated. When a game is ended to start another, its waiting requests must be forgotten in
 * between.
 */
#include "stress/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "game/rules/percent.h"
#include "game/state/modules.h"
#include "game/state/process_flags.h"
#include "support/sample_statements.h"

namespace game {
namespace {

// In the order of V.allScreenGroups().
constexpr std::array<const char*, 20> screenNames = {
    "splash",   "ad",        "intro",   "birthdateEntry", "legal", "title",      "chooseQuestions",
    "tutorial", "tutorial2", "connect", "emailReg",       "spin",  "question",   "readBible",
    "shop",     "progress",  "levelUp", "achievements",   "certs", "wisdomBreak"};

// Replies that are well formed but say what the server never would.
const std::vector<std::string> strangeReplies = {
    "",
    "<html><body>502 Bad Gateway</body></html>",
    "{}",
    "[]",
    R"({"success": true})",
    R"({"success": true, "result": []})",
    R"({"success": true, "result": [["id"]]})",
    R"({"success": true, "result": [["id"], [null]]})",
    R"({"success": true, "result": [["id", "giftGold", "giftLives"], ["1", "-50", "-9"]]})",
    R"({"success": true, "result": [["id", "giftGold", "giftLives"], ["1", "99999999999", "1e9"]]})",
    R"({"success": true, "result": [["rank", "score", "level"], ["-1", "x", ""], ["2147483648", null]]})",
    R"({"success": true, "result": [["gValues"], ["{\"goldCoins\": -3, \"lives\": -1, \"level\": 0}"]]})",
    R"({"success": true, "result": [["gValues"], ["not json"]]})",
    R"({"success": false, "error": "the database is not available"})",
    R"({"success": true, "result": {"country": null, "ip": 5}})"};

// The middle decides, because that is where a tap usually lands: an item that only reaches into
// the screen with its edge doesn't count.
bool isOnScreen(const drive::Shown& shown) {
    const engine::Point middle = shown.bounds.center();
    return middle.x >= 0 && middle.y >= 0 && middle.x < V.W && middle.y < V.H;
}

// What a touch may change, as far as a player can tell.
struct Look {
    std::string screen;
    std::vector<engine::Group> groups;
    std::string alert;
    // These and the requests are running totals, so two looks are compared by whether the totals
    // have grown.
    std::size_t pages = 0, sounds = 0;
    int requests = 0;
    // A set, so a text that moves, or is shown twice, makes no difference.
    std::set<std::string> texts;
};

}  // namespace

// The network

void ChaosNetwork::get(const std::string& url, engine::ReplyListener listener) {
    ++requests;
    // The server does its work at once, whatever becomes of the reply. A lost or garbled reply
    // therefore leaves a change in the database that the game hasn't heard of.
    const std::optional<std::string> sound = replyTo(url);
    // Due one to four polls from now, so a listener is never called from within get().
    Waiting waiting{
        .due = frame_ + 1 + static_cast<long>(dice_() % 4), .body = sound, .listener = std::move(listener)};
    // Of a hundred, 0 to 14 are lost, 15 to 29 garbled, 30 to 44 late and the other 55 answered as
    // they are. Once settled, all go through unharmed, even with garblesEverything set; otherwise
    // that flag sends all to the garbled branch.
    const unsigned fate = dice_() % 100;
    if (settled_ || (fate >= 45 && !garblesEverything)) {
        // Also counts a request to an address that the server doesn't serve, which goes through
        // with no body.
        ++answered;
    } else if (fate < 15 && !garblesEverything) {
        waiting.body.reset();
        ++failed;
    } else if (fate < 30 || garblesEverything) {
        // Damages the true reply half of the time, if there is one, and otherwise puts one of the
        // strange replies in its place.
        waiting.body = sound && damage_.oneIn(2) ? damage_.mutate({*sound})
                                                 : strangeReplies[damage_.below(strangeReplies.size())];
        ++garbled;
    } else {
        // Between two and twenty seconds.
        waiting.due += 120 + static_cast<long>(dice_() % 1080);
        ++late;
    }
    // The queue is in the order of asking, not of arrival: a late reply can be overtaken by those
    // to newer requests.
    waiting_.push_back(std::move(waiting));
}

// One call is one frame, the unit in which delays are counted. Replies that are due are first
// moved out of the queue and only then delivered, since a listener that calls get() would
// otherwise change the queue under the loop. Such a new request is due in the next frame at the
// earliest, so one poll can't go on for ever.
void ChaosNetwork::poll() {
    ++frame_;
    std::vector<Waiting> due;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->due <= frame_) {
            due.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // A listener may ask again, which adds to what waits.
    for (Waiting& reply : due) reply.listener(std::move(reply.body));
}

// Pulls late replies forward to the next poll and leaves sooner ones alone. Only the time changes:
// a reply already lost or garbled still arrives that way.
void ChaosNetwork::settle() {
    settled_ = true;
    for (Waiting& waiting : waiting_) waiting.due = std::min(waiting.due, frame_ + 1);
}

// Other addresses get no body, as if the network had failed, and never reach the server.
std::optional<std::string> ChaosNetwork::replyTo(const std::string& url) {
    if (!stress::pathOf(url).starts_with("/access_velmora/")) return std::nullopt;
    return server_.answer(url);
}

// The player

Player::Player() : seed(stress::firstSeed()), chaos(std::make_shared<ChaosNetwork>(seed)), dice(seed) {
    // The game and the player share one network object, so what step() and settle() switch on it
    // takes effect in the running game.
    options.network = chaos;
    options.seed = seed;
    // A player saves often, and each save waits for the disk. Memory spares that wait.
    if (std::string inMemory = "/dev/shm/sarelune-test-XXXXXX"; mkdtemp(inMemory.data()) != nullptr)
        std::filesystem::remove(std::exchange(options.game.documents, inMemory));
}

// A new install is just launched. The other starts get an account on the server with a long-played
// record; only the advanced one also has that record on the device, so the rest begin with nothing
// but the server's copy.
void Player::startAs(Start start) {
    // A first launch comes before all else, as the record below is built from G and from the
    // question lists in V.
    launch();
    if (start == Start::newInstall) return;
    stress::LocalServer& server = chaos->server();
    const std::string& device = options.game.deviceId;
    (void)server.send(toSql(support::sample::createRecord(device)));
    // The server chose the id when it made the record, so it has to be read back before the
    // updates can name their row.
    const auto found = server.send(toSql(support::sample::findBy("deviceID", device)));
    ASSERT_TRUE(found && found->rows);
    const std::string id = protocol::getDBfieldResponse("id", found->rows).value_or("0");

    // Works on a copy, so the running game doesn't see the changes; they reach the next game by
    // way of the server or the file.
    SavedRecord played = G;
    played.DB_id = id;
    played.registration = 1;
    played.auth_type = "GGL";
    played.email = "ann@example.org";
    played.firstName = "Ann";
    played.agreeToTerms = "yes";
    played.seenIntro = 1;
    played.shownTutorial = 1;
    played.powerUpsTutorialClicked = {1, 1, 1, 1};
    played.score = 4200;
    played.levels = 12;
    played.goldCoins = between(0, 30);
    played.lives = 1;
    played.makeModuleCurrent(2);
    played.setLevel(3);
    // A counter is one more than the questions answered in its category: 6, 5, 4, 4 and 3 stand
    // for 5 + 4 + 3 + 3 + 2 = 17, the number set on the next line. Keep the two in step.
    played.setQuestionCounters({0, 6, 5, 4, 4, 3});
    played.setNumberOfQuestionsAnswered(17);
    played.setNumberOfQuestionsAnsweredRight(12);
    played.setAccuracy(percentOf(12, 17));
    played.setCertsEarned("NYNNNN");
    // The main module lacks a question or two in each category, the first of which it has finished.
    played.makeModuleCurrent(1);
    Numbers counters = firstQuestions();
    int answered = 0;
    for (int slot = 2; slot <= counters.size() && slot <= V.questions.size(); ++slot) {
        // In a category of ten questions, a counter of 11 means all ten are answered, and 10 means
        // that one is left. Slot 2 always gets the first, the later slots either of them. The
        // total adds up the counters less one each.
        counters[slot] = V.questions[slot].size() + (slot == 2 ? 1 : static_cast<int>(dice() % 2));
        answered += counters[slot] - 1;
    }
    played.setQuestionCounters(counters);
    played.setLevel(11);
    played.setNumberOfQuestionsAnswered(answered);
    // Multiplies before it divides, so little is lost to rounding: 52 answered give 208 / 5 = 41
    // right.
    const int right = answered * 4 / 5;
    played.setNumberOfQuestionsAnsweredRight(right);
    played.setAccuracy(percentOf(right, answered));
    played.setCertsEarned("YNNNNN");

    using protocol::literal;
    // Encoded once, after the last setter, so the two columns on the server and the file on the
    // device hold the same text.
    const std::string copy = encodeRecord(played);
    (void)server.send(toSql(support::sample::with(support::sample::wholeRecord(id, {.score = played.score}),
                                                  "gValues", literal(copy))));
    (void)server.send(toSql(
        protocol::update("players", {{"gValuesEarnedOrPurchased", literal(copy)}}, protocol::playerRow(id))));
    // The first game must be gone before its files are replaced, or it could save over them.
    quit();
    chaos->forgetRequests();
    std::filesystem::remove(options.game.documents / "game.json");
    std::filesystem::remove(options.game.documents / "attrib.json");
    if (start == Start::advanced) writeDocument("game.json", copy);
    launch();
}

// Keeps the files on the device, so the new game goes on from the last save. A game that was
// suspended is simply ended, hence the flag is cleared.
void Player::relaunch() {
    quit();
    chaos->forgetRequests();
    suspended_ = false;
    launch();
}

void Player::tapSomethingShown() {
    std::vector<drive::Shown> shown = driver->texts();
    const std::vector<drive::Shown> images = driver->images();
    shown.insert(shown.end(), images.begin(), images.end());
    // Items outside the screen go first, since a finger couldn't reach them. If nothing is left,
    // the method returns before the modulo, which would divide by zero.
    std::erase_if(shown, [](const drive::Shown& each) { return !isOnScreen(each); });
    if (shown.empty()) return;
    // Texts and images are drawn with equal chances, whether or not they react to a touch.
    const drive::Shown& chosen = shown[dice() % shown.size()];
    // Mostly the middle, sometimes near an edge.
    engine::Point point = chosen.bounds.center();
    if (oneIn(4)) {
        point.x = chosen.bounds.x + chosen.bounds.width * between(0, 100) / 100.0;
        point.y = chosen.bounds.y + chosen.bounds.height * between(0, 100) / 100.0;
    }
    driver->tap(point);
}

void Player::step() {
    // Counted before the action, so that the number in a failure message is that of the step which
    // caused it.
    ++steps;
    const auto randomPoint = [&] {
        return engine::Point{static_cast<double>(between(0, static_cast<int>(V.W) - 1)),
                             static_cast<double>(between(0, static_cast<int>(V.H) - 1))};
    };
    std::string lastAction;
    const auto take = [&](const char* action) {
        ++actions[action];
        lastAction = action;
    };
    const auto alert = driver->alert();
    // One roll decides, and the branches below are tried in order. Without an alert, out of a
    // hundred: 30 taps, 15 go on, 5 rows of taps, 8 taps anywhere, 6 drags, 3 texts, 3 keys, 5
    // suspends, 2 relaunches, 3 network switches, 2 clock changes and 18 plain waits. With an
    // alert that has buttons, rolls below 75 answer it and the rest fall to the last four kinds.
    // While suspended, 60 resume, 15 relaunch and 25 stay away.
    const unsigned roll = dice() % 100;

    if (suspended_) {
        if (roll < 60) {
            take("resume");
            driver->resume();
            suspended_ = false;
        } else if (roll < 75) {
            take("relaunch");
            relaunch();
        } else {
            // Up to a day and a half away.
            take("stay away");
            // In milliseconds: 130,000 seconds are about 36 hours.
            wait(between(1, 130'000) * 1000.0);
        }
    } else if (alert && !alert->buttons.empty() && roll < 75) {
        take("answer alert");
        (void)driver->pressAlertButton(alert->buttons[dice() % alert->buttons.size()]);
    } else if (roll < 30) {
        take("tap");
        tapSomethingShown();
    } else if (roll < 45) {
        // A player mostly goes on.
        take("go on");
        // Stops at the first of these that can be tapped, so at most one is.
        const bool wentOn = driver->tapText("Play!") || driver->tapImage("continue.png") ||
                            driver->tapText("SPIN") || driver->tapText("Accept");
        if (!wentOn) tapSomethingShown();
    } else if (roll < 50) {
        // As an impatient finger does, before the first tap has been answered.
        take("taps in a row");
        // Drawn once for the whole row, so the taps that don't go to something shown all hit the
        // same spot.
        const engine::Point point = randomPoint();
        for (int taps = between(2, 4); taps > 0; --taps) {
            oneIn(2) ? tapSomethingShown() : driver->tap(point);
            wait(between(0, 120));
        }
    } else if (roll < 58) {
        take("tap anywhere");
        driver->tap(randomPoint());
    } else if (roll < 64) {
        take("drag");
        driver->drag(randomPoint(), randomPoint(), between(30, 800));
    } else if (roll < 67) {
        take("type");
        const std::array<const char*, 6> texts = {
            "a",          "player@example.com",         "Émilie ",
            "0123456789", "'); DROP TABLE players; --", "a very long name that goes on and on and on and on"};
        driver->type(texts[dice() % texts.size()]);
    } else if (roll < 70) {
        take("key");
        const std::array<const char*, 5> keys = {"enter", "escape", "backspace", "back", "a"};
        driver->pressKey(keys[dice() % keys.size()]);
    } else if (roll < 75) {
        take("suspend");
        driver->suspend();
        // From now on each step takes the first branch, until the game is resumed or relaunched.
        suspended_ = true;
    } else if (roll < 77) {
        take("relaunch");
        relaunch();
    } else if (roll < 80) {
        take("network comes or goes");
        chaos->connected = !chaos->connected;
    } else if (roll < 82) {
        // Its owner sets the device's clock, forwards or back.
        take("clock set");
        // Days stop at 28, so that the date exists in each month.
        driver->setDate(
            {between(2024, 2028), between(1, 12), between(1, 28), between(0, 23), between(0, 59)});
    } else {
        take("wait");
    }
    // Mostly too short for a late reply to arrive, so the next action often comes while requests
    // still wait; one step in five leaves time for many of them. This pause also follows the time
    // spent away.
    wait(oneIn(5) ? between(2000, 12000) : between(30, 1500));
    // Prints only, and draws nothing from the dice, so a traced run plays the same as an untraced
    // one.
    if (std::getenv("SARELUNE_STRESS_TRACE")) {
        const auto groups = V.allScreenGroups();
        std::printf("%d: %s -> %s%s (%d screens, %zu texts, %zu requests waiting)\n", steps,
                    lastAction.c_str(), V.currentScreen.c_str(),
                    alertTitle().empty() ? "" : (" alert " + alertTitle()).c_str(),
                    static_cast<int>(
                        std::ranges::count_if(groups, [](Group group) { return static_cast<bool>(group); })),
                    driver->texts().size(), chaos->waiting());
    }
    ++screensSeen[V.currentScreen];
    requireSoundRecords();
}

// The fields for the current module are a second copy of that module's slot in the allModules
// lists, and the two must agree after each step.
void expectSoundRecord(const SavedRecord& record, const std::string& place) {
    EXPECT_GE(record.goldCoins, 0) << place;
    EXPECT_GE(record.lives, 0) << place;
    const int slot = record.currentQuestionsModuleNumber;
    // An assertion, not an expectation, because the slot is used as an index in the lines that
    // follow.
    ASSERT_TRUE(slot >= 1 && slot <= moduleCount) << place;
    EXPECT_EQ(record.currentQuestionsModule, ModuleTables::questionModulesAvailable[slot]) << place;
    EXPECT_EQ(record.level, record.allModules_level[slot]) << place;
    EXPECT_EQ(record.numberOfQuestionsAnswered, record.allModules_numberOfQuestionsAnswered[slot]) << place;
    EXPECT_EQ(record.numberOfQuestionsAnsweredRight, record.allModules_numberOfQuestionsAnsweredRight[slot])
        << place;
    EXPECT_EQ(record.accuracy, record.allModules_accuracy[slot]) << place;
    EXPECT_EQ(record.questionCounterPerCategory, record.allModules_questionCounterPerCategory[slot]) << place;
    EXPECT_EQ(record.certsEarned, record.allModules_certsEarned[slot]) << place;
    // The best results are the exception: the slot's may be higher than the record's own, but
    // never lower.
    EXPECT_LE(record.bestFinishedAccuracy, record.allModules_bestFinishedAccuracy[slot]) << place;
    EXPECT_LE(record.bestFinishedScore, record.allModules_bestFinishedScore[slot]) << place;
}

void Player::requireSoundRecord(const SavedRecord& record, const std::string& where) {
    expectSoundRecord(record, fmt::format("{}, after step {} (SARELUNE_STRESS_SEED={}), on {}", where, steps,
                                          seed, V.currentScreen));
}

// No file yet is fine, as the game may not have saved. A file that is there must decode, and must
// then keep the same rules as the record in memory.
void Player::requireSoundRecords() {
    requireSoundRecord(G, "in memory");
    const auto stored = readDocument("game.json");
    if (!stored) return;
    const auto found = decodeRecord(*stored);
    ASSERT_TRUE(found) << "game.json is damaged after step " << steps << ": " << *stored;
    requireSoundRecord(completeRecord(*found), "in game.json");
}

// Finds out by trial: it taps what is shown, one item after another, and returns the content of
// the first that makes a difference, or an empty text if none does. The taps are real and may
// change the game, so nothing that depends on the state from before should come after this call.
std::string Player::workingControl() {
    const auto look = [&] {
        Look now{.screen = V.currentScreen,
                 .groups = V.allScreenGroups(),
                 .alert = alertTitle(),
                 .pages = driver->pagesOpened().size(),
                 .sounds = driver->soundsPlayed().size(),
                 .requests = chaos->requests};
        for (const drive::Shown& text : driver->texts()) now.texts.insert(text.content);
        return now;
    };
    // What changes of itself, such as a countdown, says nothing of a touch.
    const Look first = look();
    wait(1500);
    const Look idle = look();
    std::set<std::string> restless;
    // Holds the texts that are in only one of the two looks: a countdown from 0:05 to 0:04 adds
    // both.
    std::ranges::set_symmetric_difference(first.texts, idle.texts, std::inserter(restless, restless.end()));
    // Sounds are told apart by file, so one that also played while idle proves nothing after a
    // tap.
    std::set<std::string> idleSounds(driver->soundsPlayed().begin() + static_cast<long>(first.sounds),
                                     driver->soundsPlayed().end());
    // If the game sends requests without being touched, a higher total after a tap is no sign of
    // an answer and is left out of the test below.
    const bool asksOfItself = idle.requests != first.requests;

    std::vector<drive::Shown> shown = driver->texts();
    const std::vector<drive::Shown> images = driver->images();
    shown.insert(shown.end(), images.begin(), images.end());
    std::erase_if(shown, [](const drive::Shown& each) { return !isOnScreen(each); });
    std::ranges::reverse(shown);  // front first
    for (const drive::Shown& candidate : shown) {
        // Taken anew for each item, so that what an earlier tap set off isn't put down to this
        // one.
        const Look before = look();
        driver->tap(candidate.bounds.center());
        wait(1500);
        const Look after = look();
        const auto& played = driver->soundsPlayed();
        const bool newSound =
            std::any_of(played.begin() + static_cast<long>(before.sounds), played.end(),
                        [&](const std::string& file) { return !idleSounds.contains(file); });
        std::set<std::string> changed;
        std::ranges::set_symmetric_difference(before.texts, after.texts,
                                              std::inserter(changed, changed.end()));
        std::erase_if(changed, [&](const std::string& text) { return restless.contains(text); });
        // Any one of these signs is enough. A changed text counts only if it wasn't already
        // changing by itself.
        if (after.screen != before.screen || after.groups != before.groups || after.alert != before.alert ||
            after.pages != before.pages || newSound || !changed.empty() ||
            (!asksOfItself && after.requests != before.requests)) {
            return candidate.content;
        }
    }
    return "";
}

// Brings the game to rest from whatever state the steps left it in, then checks that a player
// could go on from there.
void Player::settle() {
    if (suspended_) driver->resume();
    suspended_ = false;
    chaos->connected = true;
    // Before the wait, so that late replies arrive during it and new requests are no longer
    // spoiled.
    chaos->settle();
    wait(8000);
    // One answer may bring up the next alert, but eight rounds are the limit, so a chain that
    // never ends can't hang the test. An alert without buttons is only given time to go away.
    for (int answered = 0; answered < 8 && driver->alert(); ++answered) {
        const auto alert = driver->alert();
        if (!alert->buttons.empty())
            (void)driver->pressAlertButton(alert->buttons[dice() % alert->buttons.size()]);
        wait(3000);
    }
    wait(3000);

    std::vector<std::string> standing;
    const auto groups = V.allScreenGroups();
    // The position in the list also picks the name, so screenNames must keep the order and length
    // of allScreenGroups().
    for (std::size_t at = 0; at < groups.size(); ++at) {
        // The title fades behind the tutorial and stays, unseen, until the next screen. The get-more screen
        // is laid over the screen that needed it.
        if (groups[at] && groups[at].alpha() > 0 && groups[at] != V.G_shop)
            standing.emplace_back(screenNames[at]);
    }
    std::string shown;
    for (const drive::Shown& text : driver->texts()) shown += " [" + text.content + "]";
    for (const drive::Shown& image : driver->images()) shown += " " + image.content;
    // Put together before workingControl() taps about, so the message describes the screen on
    // which the game came to rest.
    const std::string place = fmt::format(
        "after step {} (SARELUNE_STRESS_SEED={}), on {}, with {}{}{}{}, showing{}", steps, seed,
        V.currentScreen, alertTitle().empty() ? "no alert" : alertTitle(), V.G_pause ? ", paused" : "",
        V.G_pleaseWait ? ", asked to wait" : "", processFlags.restoringGame ? ", restoring" : "", shown);
    EXPECT_EQ(standing.size(), 1U) << fmt::format("{} screens stand: {}, {}", standing.size(),
                                                  fmt::join(standing, " "), place);
    ++actions["settled on " + V.currentScreen];
    const std::string control = workingControl();
    EXPECT_FALSE(control.empty()) << "nothing on the screen answers a touch, " << place;
    // Lets the network misbehave again for the steps that follow.
    chaos->unsettle();
}

}  // namespace game
