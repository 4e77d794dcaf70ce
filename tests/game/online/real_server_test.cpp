// The real game over HTTPS against the real server.
#include <chrono>
#include <csignal>
#include <fstream>

#include "engine/platform/curl_network.h"
#include "game/frame/counters.h"
#include "game/frame/current_module.h"
#include "game/online/web.h"
#include "game/state/json.h"
#include "support/game_test.h"
#include "support/sample_statements.h"
#include "support/script_client.h"

namespace game {
namespace {

using testing::HasSubstr;

class RealServer : public GameTest {
protected:
    // Without a network in the options the game makes its own HTTPS connection. The server is
    // declared last in the class but is still ready here, since members are made before the
    // constructor's body runs.
    RealServer() {
        options.network = nullptr;
        options.game.server = server.address();
        options.game.ca = server.certificate();
    }

    // Looks up the row of whoever G holds at the moment of the call, so after a new install it
    // reads the new player's row. The column name becomes part of the statement, while the id is
    // passed as a value. An empty database field comes back as the text "NULL".
    std::string column(const std::string& name) const {
        return server.value("SELECT " + name + " FROM players WHERE id = ?", {G.DB_id});
    }
    std::string rowsIn(const std::string& table) const {
        return server.value("SELECT COUNT(*) FROM " + table);
    }

    // Looks every 50 ms for up to ten seconds of game time. The ASSERT leaves just this helper:
    // the test goes on after a missing alert, and its next step then fails as well.
    void waitForAlert(const std::string& title) {
        for (int waited = 0; waited < 10000 && alertTitle() != title; waited += 50) wait(50);
        ASSERT_EQ(alertTitle(), title);
    }

    void acceptTerms() {
        waitForScreen("legalScreen");
        tapText("Accept");
        wait(500);
    }

    void passIntro() {
        waitForScreen("introScreen");
        wait(4500);
        tapImage("images/continue.png");
        waitForScreen("connectScreen");
    }

    // Deletes the record but keeps the device id and the server's rows, which is what a
    // reinstalled game finds. The game is quit before the removal so that it cannot write the file
    // again. On the first call there may be no file yet; remove accepts that.
    void install() {
        quit();
        std::filesystem::remove(options.game.documents / "game.json");
        launch();
        // On iOS the Game Center sign-in comes before the terms and holds the start until it is
        // answered.
        if (G.onIos()) pressAlert("Sign In");
        acceptTerms();
    }

    // The first alert is the provider's own dialog, and answer names its button. Whatever alert
    // the game shows afterwards is dismissed by its first button, so that it does not cover the
    // next screen.
    void connectThrough(const std::string& button, const std::string& answer) {
        tapText(button);
        wait(500);
        pressAlert(answer);
        wait(4500);
        if (driver->alert()) pressAlert(driver->alert()->buttons.front());
    }

    void installAndConnect() {
        install();
        passIntro();
        connectThrough("Sign in with Google", "Sign In");
    }

    void connectByEmail() {
        tapText("Connect via Email");
        waitForScreen("emailRegistrationScreen");
        // First name, last name, nickname, address and its confirmation, in the order of the form.
        // The apostrophe has to survive the way through the SQL statement.
        for (const char* entry : {"Ann", "O'Neil", "Annie", "ann@example.org", "ann@example.org"}) {
            driver->type(entry);
            driver->pressKey("enter");
            wait(100);
        }
        wait(4500);
    }

    // As if twelve questions of the third module had been answered.
    void makeProgress() {
        G.makeModuleCurrent(3);
        G.score = 750;
        G.levels = 4;
        G.setLevel(4);
        // Nine right out of twelve are 75 percent, so the accuracy set below agrees with the
        // counts.
        G.setNumberOfQuestionsAnswered(12);
        G.setNumberOfQuestionsAnsweredRight(9);
        G.setAccuracy(75);
        G.setQuestionCounters({0, 4, 4, 3, 3, 3});
        G.setCertsEarned("NYNNNN");
        // Gold is added after the other values are set, and the wait then gives the update time to
        // reach the server with all of them.
        addToGold(20);
        wait(2000);
    }

    // Each test has a fixture of its own and so a server of its own, which is why the tests can
    // count rows from zero.
    support::ServerProcess server;
};

TEST_F(RealServer, ANewPlayerGetsOneRowThatMirrorsTheRecord) {
    for (const char* device : {"simulator", "android", "ios"}) {
        options.game.device = device;
        // A device id per round, so that the server sees three different players and not one who
        // comes back.
        options.game.deviceId = std::string("a-device-that-is-") + device;
        install();
        ASSERT_TRUE(G.hasServerId()) << device;
        EXPECT_EQ(alertTitle(), "");
        EXPECT_EQ(column("devicePlatform"), G.platform);
        EXPECT_EQ(column("ipAddress"), "127.0.0.1");
        EXPECT_EQ(column("dateFirstPlayed"), G.dateFirstPlayed);
        // The row made when the terms are accepted has no score yet; that comes with the first
        // update.
        EXPECT_EQ(column("score"), "NULL");

        // Quote, backslash, line break, the special characters of URLs and a letter of two bytes
        // all have to come through unchanged. The ".cut" at the end is taken off before the name
        // is stored.
        G.nickName = "Zoë 'q\\\n&%+.cut";
        makeProgress();
        EXPECT_EQ(column("nickName"), "Zoë 'q\\\n&%+");
        // Three columns joined together: category index 4, module 3 and 60 gold.
        EXPECT_EQ(column("categoryIndex1") + column("currentModuleNumber") + column("goldCoins"), "4360");
        EXPECT_EQ(column("gValues"), encodeRecord(G));
        EXPECT_EQ(parseJson(column("gValuesEarnedOrPurchased")).size(), 26U);
    }
    EXPECT_EQ(rowsIn("players"), "3");
}

TEST_F(RealServer, APlayerWhoAcceptedOfflineGetsARowLater) {
    // The server is gone before the game is installed, so the terms and the connect both go
    // unanswered and no id is given.
    server.stop();
    installAndConnect();
    EXPECT_FALSE(G.hasServerId());

    server.start();
    makeProgress();
    EXPECT_EQ(column("score"), "750");
    // The connect took place while the server was away, yet its date is in the row that the later
    // update created.
    EXPECT_NE(column("dateRegistered"), "NULL");
}

TEST_F(RealServer, EachProviderConnectsThePlayer) {
    const std::tuple<const char*, const char*, const char*> ways[] = {
        {"Sign in with Apple", "Sign In", "ASI"},
        {"Sign in with Google", "Sign In", "GGL"},
        {"Connect via Facebook", "Log In", "FB"}};
    for (const auto& [button, answer, authType] : ways) {
        // A new device for each provider, or the second install would be offered the first
        // player's game.
        options.game.deviceId = std::string("a-device-for-") + authType;
        install();
        passIntro();
        connectThrough(button, answer);
        EXPECT_TRUE(G.isConnected());
        EXPECT_EQ(column("auth_type"), authType);
        EXPECT_EQ(column("email"), "sam@sarelune.example");
    }
    // The loop ends with Facebook, so G and its row are still those of that player.
    EXPECT_EQ(column("facebook_ID"), G.facebook_ID);
    EXPECT_TRUE(server.mails().empty());
}

TEST_F(RealServer, AnEmailConnectIsValidatedByTheLinkInItsMail) {
    install();
    passIntro();
    connectByEmail();
    // The last name and a validation code of 1, joined.
    EXPECT_EQ(column("lastName") + column("emailValidationCode"), "O'Neil1");
    ASSERT_EQ(server.mails().size(), 1U);

    // As after a start-over, which leaves the entries and takes the registration.
    G.registration = 0;
    saveGame();
    launch();
    waitForAlert("Connect - Action Required");
    EXPECT_THAT(driver->alert()->text, HasSubstr("ann@example.org"));
    pressAlert("Okay");
    wait(3000);
    // Dismissing the alert does not connect the player, however often the game asks in these
    // seconds; that takes the link in the mail.
    EXPECT_FALSE(G.isConnected());

    const int gold = G.goldCoins;
    // Opens the link outside the game, as a browser would. The running game has to find out by
    // itself.
    EXPECT_EQ(support::ScriptClient(server).get(server.linkIn(server.mails().back())).status, 200);
    waitForAlert("Email Connect Successful!");
    pressAlert("Okay");
    waitForScreen("titleScreen");
    wait(3000);
    EXPECT_TRUE(savedRecord().isConnected());
    EXPECT_EQ(G.goldCoins, gold + 10);
}

// HTTPS as the game has it. The test's clock can be told not to wait for the replies.
class Https : public engine::Network {
public:
    // Uses the test server's certificate and counts as connected throughout, so the platform's own
    // view of the network plays no part in the test.
    explicit Https(std::filesystem::path ca)
        : real_(engine::newHttpsNetwork({.ca = std::move(ca), .alwaysConnected = true})) {}

    bool isConnected() const override { return real_->isConnected(); }
    void get(const std::string& url, engine::ReplyListener listener) override {
        real_->get(url, std::move(listener));
    }
    void poll() override { real_->poll(); }
    // With waits off this returns at once and the game's clock runs on while requests are open.
    // Their replies still come in through poll.
    void awaitReplies() override {
        if (waits) real_->awaitReplies();
    }

    bool waits = true;

private:
    std::shared_ptr<engine::Network> real_;
};

TEST_F(RealServer, AServerThatHangsCostsNoFrameAndNoProgress) {
    const auto https = std::make_shared<Https>(server.certificate());
    // The test keeps its own pointer to the network so that it can change waits after the game has
    // started.
    options.network = https;
    installAndConnect();
    makeProgress();
    ASSERT_EQ(column("score"), "750");

    // It takes connections and answers nothing.
    kill(server.id(), SIGSTOP);
    // Has to be off before the first wait, which would otherwise stand still for a server that
    // cannot answer.
    https->waits = false;
    const int gold = G.goldCoins;
    addToGold(5);
    G.score = 800;
    tapImage("button_progress.png");
    std::chrono::duration<double> longestFrame{0};
    // 300 frames at 60 a second are five seconds of game time, measured one by one against the
    // real clock.
    for (int frame = 0; frame < 300; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        wait(1000.0 / 60);
        longestFrame =
            std::max<std::chrono::duration<double>>(longestFrame, std::chrono::steady_clock::now() - start);
    }
    // A request that held a frame up would hold it for seconds, until its time-out. A frame of a slow
    // build on a busy machine takes a fraction of that.
    EXPECT_LT(longestFrame.count(), 1.0);
    EXPECT_EQ(V.currentScreen, "progressAndRankingScreen");
    EXPECT_EQ(savedRecord().goldCoins, gold + 5);
    // The old amount in the database shows that the request was still unanswered during the frames
    // measured above.
    EXPECT_EQ(column("goldCoins"), std::to_string(gold)) << "the server was not hanging";

    // What was asked while it hung arrives late, and nothing of it is lost.
    kill(server.id(), SIGCONT);
    // From here on the clock waits again, so the late replies are in before the columns are
    // compared.
    https->waits = true;
    wait(6000);
    EXPECT_EQ(column("goldCoins") + " " + column("score"), std::to_string(gold + 5) + " 800");
    // A late reply carries the state of an earlier moment and must not put the older amount back
    // into the record.
    EXPECT_EQ(savedRecord().goldCoins, gold + 5);
}

TEST_F(RealServer, AServerThatRefusesEveryRequestCostsNoProgress) {
    installAndConnect();
    makeProgress();
    // A copy of the saved part of G, since G itself changes with everything that follows.
    const SavedRecord before = G;

    // The length check of every request now fails.
    const support::WorkFolder folder;
    const std::filesystem::path settings = folder.path() / "settings.json";
    // The stream is a temporary object that closes at the end of this statement, so the file is
    // complete before the launch reads it.
    std::ofstream(settings) << R"({"lengthCheckMultiplier": 7})";
    options.game.settings = settings;
    launch();
    waitForScreen("titleScreen");
    addToGold(5);
    tapImage("button_progress.png");
    wait(6000);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(V.currentScreen, "progressAndRankingScreen");
    const SavedRecord after = savedRecord();
    // The refusals leave the player's id and score alone, the gold earned meanwhile is kept, and
    // no restore is begun.
    EXPECT_EQ(std::tie(after.DB_id, after.score, after.goldCoins, after.restorePending),
              std::tuple(before.DB_id, before.score, before.goldCoins + 5, std::nullopt));
    EXPECT_EQ(column("goldCoins"), std::to_string(before.goldCoins)) << "a refused request wrote";

    // The normal settings come back. No gold is added after this launch, so the five that reach
    // the server are those it refused before.
    options.game.settings.clear();
    launch();
    wait(6000);
    EXPECT_EQ(column("goldCoins"), std::to_string(before.goldCoins + 5));
}

TEST_F(RealServer, TheProgressScreenShowsThePlayersRank) {
    support::ScriptClient rival(server);
    for (int number = 1; number <= 30; ++number) {
        const std::string id = rival.createPlayer("rival-device-" + std::to_string(number));
        // The rivals' score of 100 is far below the player's 750, and still all thirty come out
        // ahead, so the rank goes by the figures of the module. The second of these runs from 99
        // down to 70 and gives each rival a place of its own.
        const auto record = support::sample::wholeRecord(
            id, {.score = 100, .registered = true, .modules = {{3, 100 - number, 50}}});
        ASSERT_TRUE(rival
                        .send(support::sample::with(record, "nickName",
                                                    protocol::literal("Rival " + std::to_string(number))))
                        .success);
    }
    installAndConnect();
    makeProgress();
    tapImage("button_progress.png");
    wait(3000);

    ASSERT_FALSE(V.DB_rankList.empty());
    // This list is counted from 1, so its size is the index of the last entry: the player, behind
    // thirty rivals.
    EXPECT_EQ(V.DB_rankList[V.DB_rankList.size()].rank, "31");
    // The first rival, the last one and the player stand for both ends of the list, and all three
    // have to be on the screen.
    for (const std::string& name : {std::string("Rival 1"), std::string("Rival 30"), G.nickName}) {
        EXPECT_TRUE(showsText(name)) << name;
    }
}

TEST_F(RealServer, AFinishedModuleJoinsTheFinishersAndRaisesTheBestAccuracy) {
    install();
    makeProgress();
    recordModuleFinish(true);
    wait(3000);
    EXPECT_EQ(server.value("SELECT score FROM finishers"), "750");
    EXPECT_FALSE(savedRecord().sentDBfinishedData);
    // The best values in the player's row come from the same finish that was added to the
    // finishers.
    EXPECT_EQ(column("bestFinishedAccuracy") + " " + column("bestFinishedScore"), "75 750");
}

TEST_F(RealServer, AGiftIsPaidOnceAndCleared) {
    installAndConnect();
    // Written straight into the database, so the game learns of it when it next asks the server,
    // here on the title screen.
    server.sql("UPDATE players SET giftGold = '10', giftLives = '2'");
    const int gold = G.goldCoins;
    const int lives = G.lives;
    titleScreen();
    waitForAlert("Brenmoor Bonus!");
    pressAlert("OK");
    // A gift that had not been cleared would be announced and paid again on this second visit.
    titleScreen();
    wait(3000);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(std::pair(G.goldCoins, G.lives), std::pair(gold + 10, lives + 2));
    EXPECT_EQ(column("giftGold"), "");
}

TEST_F(RealServer, AReinstalledGameIsRestored) {
    installAndConnect();
    makeProgress();
    // Taken before the install, which deletes the record that the restored one has to match.
    const SavedRecord before = G;

    install();
    waitForAlert("New Game");
    pressAlert("Restore My Game");
    waitForScreen("titleScreen");
    const SavedRecord after = savedRecord();
    // Both records are written out with these fields alone, so that one comparison covers them all
    // and a failure shows both texts.
    const std::vector<std::string> fields{"DB_id",
                                          "score",
                                          "goldCoins",
                                          "lives",
                                          "level",
                                          "levels",
                                          "accuracy",
                                          "questionCounterPerCategory",
                                          "certsEarned",
                                          "achievementLabels",
                                          "currentQuestionsModule",
                                          "registration",
                                          "nickName",
                                          "allModules_numberOfQuestionsAnswered"};
    EXPECT_EQ(encodeRecord(after, fields), encodeRecord(before, fields));
    EXPECT_FALSE(after.restorePending);
    // The number of questions is not in the record; it has to be set again for the restored
    // module, the third.
    EXPECT_EQ(V.totalNumberOfQuestions, V.questionModulesAvailable_numberOfQuestions[3]);
    EXPECT_EQ(rowsIn("players"), "1");

    // The restored game must also be playable, so the tap has to lead away from the title.
    tapText("Play!");
    wait(1000);
    EXPECT_NE(V.currentScreen, "titleScreen");
}

TEST_F(RealServer, OnIosTheGameCenterPlayerIsRestoredFromAnotherDevice) {
    options.game.device = "ios";
    install();
    makeProgress();
    // With another device id in the row, the device can no longer identify the player, so the
    // offer to restore has to come from the Game Center id.
    server.sql("UPDATE players SET deviceID = 'the-former-device'");

    install();
    waitForAlert("New Game");
    pressAlert("Restore My Game");
    waitForScreen("titleScreen");
    EXPECT_EQ(G.score, 750);
}

TEST_F(RealServer, StartingOverKeepsTheScoreAndResetsTheModules) {
    installAndConnect();
    makeProgress();

    install();
    waitForAlert("New Game");
    pressAlert("Start Over");
    // The question whether the player is sure follows in a second alert, which needs a moment to
    // appear.
    wait(50);
    pressAlert("Yes");
    // The chooser passes a player who has not seen the title yet on to it.
    waitForScreen("titleScreen");
    // The score outlives the start-over, while levels, answered questions and registration go back
    // to their first values.
    EXPECT_EQ(std::tie(G.score, G.levels, G.numberOfQuestionsAnswered, G.registration),
              std::tuple(750, 1, 0, 0));
    EXPECT_FALSE(savedRecord().restorePending);
    EXPECT_EQ(column("score") + " " + column("level"), "750 1");
}

TEST_F(RealServer, ADeletedAccountIsGoneAndTheNewRecordGetsARowOfItsOwn) {
    installAndConnect();
    makeProgress();
    const std::string oldId = G.DB_id;
    tapImage("button_deleteaccount.png");
    // The deletion is confirmed twice, in two alerts one after the other.
    pressAlert("YES");
    pressAlert("YES");
    wait(500);
    EXPECT_EQ(rowsIn("players"), "0");
    EXPECT_EQ(savedRecord().score, 0);

    // After the deletion the game begins again with the terms, and accepting them asks the server
    // for a new row.
    acceptTerms();
    EXPECT_EQ(rowsIn("players"), "1");
    EXPECT_NE(G.DB_id, oldId);
    EXPECT_EQ(alertTitle(), "");
}

TEST_F(RealServer, TheServerAcceptsEveryStatementThatTheGameCanSend) {
    support::ScriptClient client(server);
    // The scripted network catches each request instead of sending it. The client then sends the
    // same address to the real server, so every reply can be checked by itself.
    options.network = network;
    launch();
    // The deletion goes last, since the server takes reports only for a device that has a row.
    std::vector<Command> commands = allCommands();
    // Moves the deletion to the end and keeps the order of the other commands.
    std::stable_partition(commands.begin(), commands.end(),
                          [](Command command) { return command != Command::deleteAccount; });

    // Round 0 has no optional column; the others have them all, with each module and each certificate, and
    // each way of connecting that brings its own columns along.
    const std::tuple<int, const char*, const char*> accounts[] = {
        {1, "ASI+FB", "12345678"}, {1, "FB", "12345678"},      {1, "GGL", "0"}, {1, "ASI", "0"},
        {1, "email", "0"},         {1, "GGL+FB", "123456789"}, {0, "ASI", "0"}};
    // Round 0 and one round for each module. The accounts are read at round - 1, so there must be
    // at least as many of them as modules.
    for (int round = 0; round <= moduleCount; ++round) {
        // Each round needs a new player, because the deletion at the end of the former round has
        // removed the row.
        G.DB_id = client.createPlayer(options.game.deviceId);
        G.score = 1;
        G.dateFirstPlayed = round == 0 ? "2026-01-01" : "0000-00-00";
        if (round > 0) {
            G.makeModuleCurrent(round);
            std::tie(G.registration, G.auth_type, G.facebook_ID) = accounts[round - 1];
            G.nickName = "it's\n\\é.cut";
            G.reportDateCertEarnedToThisField = "dateCert" + std::to_string(round) + "Earned";
            A.appsflyerData = {R"({"campaign":"it's \"new\""})"};
            processFlags.writeOverDeviceID = processFlags.updateNotificationsTokenInDB = true;
        }
        // Reset in each round, as the flag would otherwise carry over from the round before.
        processFlags.query2alreadySent = false;
        for (const Command command : commands) {
            network->requests.clear();
            accessDB(command);
            // Exactly one request per command: with none, front below would read from an empty
            // list, and with two, the second would go unchecked.
            ASSERT_EQ(network->requests.size(), 1U) << nameOf(command);
            const std::string body = client.get(network->requests.front().url).body;
            EXPECT_TRUE(protocol::decodeReply(body).value_or(Reply()).success)
                << nameOf(command) << ": " << body;
        }
    }
}

}  // namespace
}  // namespace game
