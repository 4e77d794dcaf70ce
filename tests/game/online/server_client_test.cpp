// The game against a server that the test plays: slow, refusing, or talking nonsense.
#include "game/frame/online.h"
#include "game/online/web.h"
#include "game/state/text.h"
#include "protocol/reply.h"
#include "protocol/statement.h"
#include "support/game_test.h"

namespace game {
namespace {

using protocol::Rows;
using testing::HasSubstr;
using testing::Not;
using Body = std::optional<std::string>;

// What tells each statement from the others.
constexpr const char* findByDevice = "SELECT id, email FROM players WHERE deviceID";
constexpr const char* findByGameCenter = "SELECT id, email FROM players WHERE iOSplayerID";
constexpr const char* createRow = "INSERT INTO players";
// The blank in front and the " = " behind keep this from matching an update of
// gValuesEarnedOrPurchased, because requests are found by plain substring.
constexpr const char* wholeUpdate = " gValues = ";
constexpr const char* earnedUpdate = "SET gValuesEarnedOrPurchased";
// The comma does the same for the read: without it this would also match readEarned.
constexpr const char* readWhole = "SELECT gValues,";
constexpr const char* readEarned = "SELECT gValuesEarnedOrPurchased";
constexpr const char* readOldColumns = "SELECT *";
constexpr const char* readCode = "SELECT emailValidationCode";
constexpr const char* readGift = "SELECT giftMessage";
constexpr const char* clearGift = "SET giftMessage";
constexpr const char* topRank = "`rank` = 1";
constexpr const char* rankWindow = "LIMIT";
constexpr const char* finisher = "INSERT INTO finishers";

Body success(Rows rows) { return protocol::encodeReply({.success = true, .rows = std::move(rows)}); }
// The reply that confirms a statement which changes rows: a single row with the one cell "done".
Body done() { return success({protocol::Row{"done"}}); }
// Replies carry the column names as their first row and the values after it, so value("id", "42")
// is [["id"],["42"]].
Body value(const char* column, const std::string& text) {
    return success({protocol::Row{column}, protocol::Row{text}});
}
// Column names without a row under them: the search worked and found nothing. This differs from
// success({}), which lacks even the names.
Body noRow(const char* column) { return success({protocol::Row{column}}); }

// No reply at all, an empty one, one that is not JSON, and two refusals. The last refusal has the
// same result as noRow("id"), so code that looks at the rows and ignores the success field would
// take it for "no such player".
const std::vector<Body> failures = {
    std::nullopt, "", "<html>", R"({"success":false})",
    R"({"success":false,"error":"InvalidChecksumException","result":[["id"]]})"};

// Tests hand over a command with send, then play the server with answer. Requests stay open until
// a test takes them, so the order and delay of replies are the test's own choice.
class ServerClient : public GameTest {
protected:
    // The record has a server id, so the game starts as a known player. prepare runs last and can
    // override any of these values.
    void launchWithRow(const std::function<void(SavedRecord&)>& prepare = {}) {
        launchToTitle([&](SavedRecord& record) {
            record.DB_id = "42";
            record.score = 100;
            record.registration = 1;
            record.auth_type = "GGL";
            if (prepare) prepare(record);
        });
    }

    void launchToPrompt() {
        launchWithRow([](SavedRecord& record) { record.restorePending = 1; });
        ASSERT_EQ(alertTitle(), "New Game");
    }

    void choose(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            pressAlert(button);
            wait(300);
        }
    }

    // The short wait lets the game send the request, so that it can be counted or answered
    // straight afterwards.
    void send(Command command) {
        accessDB(command);
        wait(20);
    }

    // Takes the oldest such request out of the open ones.
    ScriptedNetwork::Request take(const std::string& part) {
        auto& open = network->requests;
        const auto found =
            std::ranges::find_if(open, [&](const auto& one) { return contains(one.statement(), part); });
        // Throwing ends the test at the missing request and names it. Many tests rely on this:
        // answering the same part twice also proves that the game asked twice.
        if (found == open.end()) throw std::runtime_error("no open request has " + part);
        // Copied before the erase, which destroys the element that found points to.
        const ScriptedNetwork::Request request = *found;
        open.erase(found);
        return request;
    }

    // Gives the statement.
    std::string answer(const std::string& part, const Body& body, double thenWait = 20) {
        // The request leaves the open list before its reply is delivered, so a repeat that the
        // reply sets off is counted as a new one. A thenWait of 0 leaves the clock to the caller.
        const auto request = take(part);
        request.answer(body);
        wait(thenWait);
        return request.statement();
    }

    int open(const std::string& part) const { return network->count(part); }
};

// The frame

TEST_F(ServerClient, OnlyTheSameRequestHandedOverAgainWithinAQuarterSecondIsDropped) {
    launchWithRow();
    // The same object is handed over each time. The last call in this test passes a bare command,
    // which makes a new record and so does not count as the same request.
    const ServerCommandRecord request{Command::reportSession};
    accessDB(request);
    accessDB(request);
    wait(240);
    accessDB(request);
    EXPECT_EQ(open("INSERT INTO sessions"), 1);
    // This brings the clock to 260 ms after the first request but only 20 ms after the last
    // dropped one. The next call still goes out, so a dropped request must not start the quarter
    // second again.
    wait(20);
    accessDB(request);
    accessDB(Command::reportSession);
    EXPECT_EQ(open("INSERT INTO sessions"), 3) << "the same after 250 ms, and another at once";
}

// The player's row

TEST_F(ServerClient, AFailedSearchIsNotTakenForNoRow) {
    launchToTitle();
    std::vector<Body> bodies = failures;
    // Three more that give no usable id: a refusal with an empty result, an id that merely starts
    // with a digit, and a "done" where an id column belongs.
    bodies.insert(bodies.end(), {R"({"success":false,"result":[]})", value("id", "1 OR 1"), done()});
    for (const Body& body : bodies) {
        send(Command::getDB_id);
        answer(findByDevice, body);
        // Creating a row after a failed search could give the player a second one, so the id stays
        // unset and the next round can search again.
        EXPECT_EQ(open(createRow), 0) << body.value_or("");
        EXPECT_FALSE(G.hasServerId());
    }
}

TEST_F(ServerClient, ACreationIsRepeatedOnlyWhenRefusedWithAResult) {
    launchToTitle();
    send(Command::getDB_id);
    answer(findByDevice, noRow("id"));
    answer(createRow, R"({"success":false,"result":[]})");
    // This answers the repeat that the refusal set off. A lost reply leaves it open whether the
    // row was made, so neither the two seconds nor the explicit createRecord below may send
    // another.
    answer(createRow, std::nullopt, 2000);
    send(Command::createRecord);
    EXPECT_EQ(open(createRow), 0);
}

TEST_F(ServerClient, OnIosTheGameCenterIdIsTriedUnlessItIsNone) {
    options.game.device = "ios";
    launch();
    // On this device a missing row is not enough to create one: the game first has to know whether
    // there is a Game Center id to search by.
    answer(findByDevice, noRow("id"), 3000);
    EXPECT_EQ(open(createRow), 0) << "the sign-in has not answered";
    pressAlert("Sign In");
    wait(1100);
    // A successful reply without even column names counts as no row here, so creation follows.
    answer(findByGameCenter, success({}));
    EXPECT_EQ(open(createRow), 1);

    // Empties the saved game so that the second launch does not start from the record of the
    // first.
    writeDocument("game.json", "{}");
    launch();
    pressAlert("Cancel");
    answer(findByDevice, noRow("id"));
    // With the sign-in cancelled there is no id to search by, so the creation follows the device
    // search directly.
    EXPECT_EQ(open(findByGameCenter), 0);
    EXPECT_EQ(open(createRow), 1);
}

TEST_F(ServerClient, OnIosTheRecordAfterADeletionIsCreatedWithoutWaitingForTheSignInAgain) {
    options.game.device = "ios";
    launchWithRow([](SavedRecord& record) { record.iOSplayerID = ""; });
    pressAlert("Sign In");
    wait(100);
    send(Command::deleteAccount);
    answer("DELETE", done(), 3000);
    ASSERT_EQ(savedRecord().DB_id, "0");

    send(Command::getDB_id);
    // No wait here, so that the loop below measures from the moment of the reply.
    answer(findByDevice, noRow("id"), 0);
    int waited = 0;
    // Steps of 10 ms up to 20 seconds, far beyond the limit of 100, so that a failure reports the
    // real delay and not just that the limit was passed.
    for (; waited < 20000 && open(createRow) == 0; waited += 10) wait(10);
    EXPECT_LT(waited, 100) << "createRecord went out after " << waited << " ms";
}

TEST_F(ServerClient, AnotherDevicesRowIsOfferedBackEvenAfterACreationHasFailed) {
    launchToTitle([](SavedRecord& record) { record.score = 10; });
    send(Command::findIDfromIOSplayerID);
    // Success without a result says nothing about rows, so it must lead neither to a creation nor
    // to a prompt.
    answer(findByGameCenter, R"({"success":true})");
    EXPECT_EQ(open(createRow), 0) << "that was no answer";

    send(Command::getDB_id);
    answer(findByDevice, noRow("id"));
    // The creation is left without a reply. The later search must still be able to find row 42 and
    // offer it.
    answer(createRow, std::nullopt);
    send(Command::findIDfromIOSplayerID);
    answer(findByGameCenter, value("id", "42"));
    EXPECT_EQ(alertTitle(), "New Game");
    EXPECT_TRUE(savedRecord().restorePending);
    // Writing to the found row before the player has chosen would change the copy that is being
    // offered.
    EXPECT_EQ(open("SET gameName"), 0);
}

TEST_F(ServerClient, TheRegistrationWaitsForTheServerIdAndThenHasTheValuesOfThatMoment) {
    launchToTitle();
    send(Command::sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail);
    wait(2000);
    EXPECT_EQ(open("dateRegistered"), 0);
    // Both values are set after the command was given. Their presence in the statement shows that
    // it is built when it is sent, not when it is asked for.
    G.DB_id = "42";
    G.lastName = "O'Neil\n";
    wait(350);
    // In this raw string \n is a backslash and an n: the quote and the line break must both arrive
    // escaped.
    EXPECT_THAT(take("dateRegistered").statement(), HasSubstr(R"(lastName = 'O\'Neil\n')"));
}

TEST_F(ServerClient, TheWholeRecordTakesACertificateDateAlongUntilItIsConfirmed) {
    launchWithRow();
    // The returned statement was built before its reply was given, so each expectation below shows
    // the effect of the replies before it.
    const auto update = [&](const Body& body) {
        send(Command::updateMainGameVariables);
        return answer(wholeUpdate, body);
    };
    G.setCertsEarned("YYYYYY");
    G.reportDateCertEarnedToThisField = "dateCert3Earned";
    // The lost reply leaves the date pending, so the second update carries dateCert3Earned again.
    // Its confirmation makes room for dateCert6Earned, and once that is confirmed no date is left.
    EXPECT_THAT(update(std::nullopt), HasSubstr("dateCert3Earned = "));
    EXPECT_THAT(update(done()), HasSubstr("dateCert3Earned = "));
    EXPECT_THAT(update(done()), HasSubstr("dateCert6Earned = "));
    EXPECT_THAT(update(done()), Not(HasSubstr("dateCert")));

    send(Command::updateMainGameVariables);
    // Changed while the update is on its way. The confirmation may clear only the field that the
    // update carried, or a date set in between would be lost.
    G.reportDateCertEarnedToThisField = "score";
    answer(wholeUpdate, done());
    EXPECT_EQ(G.reportDateCertEarnedToThisField, "score") << "that update did not carry it";
    // The name ends up in the statement as a column, so one that is not a certificate date must
    // not be used: it would set the score to a date.
    EXPECT_THAT(update(done()), Not(HasSubstr("score = CURDATE")));
}

TEST_F(ServerClient, ADeletionThatIsNotConfirmedSaysSoAndKeepsTheRecord) {
    launchWithRow();
    std::vector<Body> bodies = failures;
    // A confirmation needs both success and "done"; each of these two has only one of them.
    bodies.insert(bodies.end(), {success({}), R"({"success":false,"result":[["done"]]})"});
    for (const Body& body : bodies) {
        send(Command::deleteAccount);
        answer("DELETE", body);
        EXPECT_EQ(alertTitle(), "Deletion failed");
        pressAlert("OK");
    }
    // Without a connection the player must be told as well, though no reply is given here.
    network->connected = false;
    send(Command::deleteAccount);
    wait(100);
    EXPECT_EQ(alertTitle(), "Deletion failed");
    EXPECT_EQ(savedRecord().score, 100);
}

TEST_F(ServerClient, TheValidationCheckActsOnTheRowsCodeAlone) {
    constexpr const char* resend = "emailValidationCode = 1";
    // Reply, title of the alert, and number of resent mails, which also says whether polling goes
    // on. An empty code means validated, yet the fourth case has one in a refused reply and must
    // do nothing. The real success comes last because it changes the registration for good.
    const std::tuple<Body, const char*, int> cases[] = {
        {value("emailValidationCode", "0"), "", 0},
        {value("emailValidationCode", "1"), "Connect - Action Required", 1},
        {noRow("emailValidationCode"), "Connect - Action Required", 1},
        {R"({"success":false,"result":[["emailValidationCode"],[""]]})", "", 0},
        {value("emailValidationCode", ""), "Email Connect Successful!", 0},
    };
    launchWithRow([](SavedRecord& record) { record.registration = 0; });
    const int gold = G.goldCoins;
    for (const auto& [body, alert, resent] : cases) {
        send(Command::waitingForValidationOnceThenResendEmail);
        answer(readCode, body, 400);
        EXPECT_EQ(alertTitle(), alert) << body.value_or("");
        EXPECT_EQ(open(resend), resent) << body.value_or("");
        if (resent) answer(resend, done());
        if (!std::string(alert).empty()) pressAlert(driver->alert()->buttons.front());
        wait(1100);
        // After "1" or a missing row the game goes on asking; after the other replies it stops.
        EXPECT_EQ(open(readCode), resent) << "the poll";
        // Drops the open poll so that the next case answers its own request.
        network->requests.clear();
    }
    wait(3000);
    EXPECT_TRUE(savedRecord().isConnected());
    // Exactly one bonus of 10 over all five cases.
    EXPECT_EQ(savedRecord().goldCoins, gold + 10);
}

TEST_F(ServerClient, NothingOfADeletedAccountReachesTheNewRecord) {
    launchWithRow();
    // This search is still open when the account is deleted, and its reply comes last.
    send(Command::getDB_id);
    send(Command::waitingForValidation);
    answer(readCode, value("emailValidationCode", "1"));
    send(Command::deleteAccount);
    take("DELETE").answer(done());
    // Saves directly after the reply, before any time has passed, so that a save at this moment
    // cannot bring the old record back.
    saveGame();
    wait(20);
    // A late reply for the old account: taking its id would tie the new record to row 42.
    answer(findByDevice, value("id", "42"), 2000);

    EXPECT_EQ(savedRecord().score, 0);
    EXPECT_EQ(savedRecord().DB_id, "0");
    EXPECT_EQ(open(readCode), 0);
}

// Restoring

TEST_F(ServerClient, TheServersCopyIsGuardedUntilItHasBeenOfferedBack) {
    launchToTitle([](SavedRecord& record) { record.score = 10; });
    send(Command::getDB_id);
    answer(findByDevice, value("id", "42"));
    EXPECT_EQ(alertTitle(), "New Game");
    // Closes the prompt without a choice, which must leave the guard on.
    driver->pressKey("escape");

    // Two rounds, because the guard has to outlast a restart and also a prompt that was shown and
    // not answered.
    for (int launches = 0; launches < 2; ++launches) {
        send(Command::updateGvaluesEarnedOrPurchased);
        send(Command::updateMainGameVariables);
        // Either update would overwrite the server's copy before the player could get it back.
        EXPECT_EQ(open(earnedUpdate) + open(wholeUpdate), 0);
        launch();
        wait(3000);
        EXPECT_EQ(alertTitle(), "New Game");
    }
}

TEST_F(ServerClient, OnIosThePromptDoesNotWaitForASignInThatIsNotDue) {
    options.game.device = "ios";
    launchWithRow([](SavedRecord& record) { record.restorePending = 1; });
    // The title has questions of its own on a phone.
    for (int others = 0; others < 3 && alertTitle() != "New Game"; ++others) {
        driver->pressKey("escape");
        wait(100);
    }
    EXPECT_EQ(alertTitle(), "New Game");
}

TEST_F(ServerClient, ARestoreThatFailsAtAnyStepEndsOnALiveTitleWithTheGuardOn) {
    // Level 1 differs from the player's own level 3, so a restore that is applied halfway shows in
    // the saved level.
    const Body wholeCopy = value("gValues", R"({"score":500,"level":1})");
    struct Case {
        std::vector<std::pair<const char*, Body>> replies;
        bool startsOver = false;
    };
    // In order: no reply; no copy in the reply; a good whole copy with a failed earned one; an
    // unreadable copy whose fallback to the old columns finds row 43 instead of 42; and a refused
    // read on the way to starting over, which asks for the earned record alone.
    const Case cases[] = {
        {{{readWhole, std::nullopt}}},
        {{{readWhole, done()}}},
        {{{readWhole, wholeCopy}, {readEarned, R"({"success":true})"}}},
        {{{readWhole, value("gValues", "{")}, {readOldColumns, value("id", "43")}}},
        {{{readEarned, R"({"success":false,"result":[]})"}}, true},
    };
    for (const auto& [replies, startsOver] : cases) {
        launchWithRow([](SavedRecord& record) {
            record.restorePending = 1;
            record.setLevel(3);
        });
        startsOver ? choose({"Start Over", "Yes"}) : choose({"Restore My Game"});
        EXPECT_TRUE(showsText(startsOver ? "Starting Over" : "Restoring Game"));
        for (const auto& [part, body] : replies) answer(part, body, 1500);

        EXPECT_FALSE(showsText("please wait"));
        EXPECT_FALSE(processFlags.startOver);
        // The guard must stay on: the server's copy has not been taken, so later updates would
        // still destroy it.
        EXPECT_TRUE(savedRecord().restorePending);
        EXPECT_EQ(savedRecord().level, 3);
        // A tap that switches the music off proves that the title takes input again. The exchange
        // puts it back to 1 for the next case.
        tapImage("button_musicon.png");
        ASSERT_EQ(std::exchange(G.musicOn, 1), 0) << "the buttons are dead";
        saveGame();
    }
}

TEST_F(ServerClient, ARowThatIsGoneIsForgottenAndSoughtAgain) {
    launchToPrompt();
    // Declining to start over leads to the restore, as the read of the whole copy shows.
    choose({"Start Over", "No"});
    answer(readWhole, noRow("gValues"), 1500);
    // "0" stands for no server id. With the row gone there is nothing left to guard, so the flag
    // is cleared and the search by device begins anew.
    EXPECT_EQ(savedRecord().DB_id, "0");
    EXPECT_FALSE(savedRecord().restorePending);
    EXPECT_EQ(open(findByDevice), 1);
    EXPECT_TRUE(showsText("Play!"));
}

TEST_F(ServerClient, ARowWithoutCopiesResetsOnlyAPlayerWhoHasNoScoreEither) {
    for (const int score : {100, 0}) {
        launchWithRow([score](SavedRecord& record) {
            record.restorePending = 1;
            record.score = score;
            record.setLevel(3);
        });
        choose({"Restore My Game"});
        // The row exists but its copy is null, so the game turns to the old columns, where the
        // score is 0 as well.
        answer(readWhole, success({{"gValues", "emailValidationCode"}, {std::nullopt, "0"}}));
        answer(readOldColumns, success({{"id", "score"}, {"42", "0"}}), 1500);
        // With 100 points the player keeps level 3 and the row is filled by a whole update. With 0
        // points neither side has anything to keep, so the game begins at level 1 with the choice
        // of questions.
        EXPECT_EQ(V.currentScreen, score > 0 ? "titleScreen" : "chooseQuestionsScreen");
        EXPECT_EQ(savedRecord().level, score > 0 ? 3 : 1);
        EXPECT_FALSE(savedRecord().restorePending);
        EXPECT_EQ(open(wholeUpdate), score > 0 ? 1 : 0);
    }
}

TEST_F(ServerClient, ARowWithOnlyTheEarnedRecordIsRestoredFromThat) {
    launchWithRow([](SavedRecord& record) {
        record.restorePending = 1;
        record.score = 0;
    });
    choose({"Restore My Game"});
    answer(readWhole, success({{"gValues", "emailValidationCode"}, {std::nullopt, "0"}}));
    const char* earned =
        R"({"score":900,"currentQuestionsModule":"JOHN_","allModules_level":[1,5,1,1,1,1,1]})";
    // The null score must not hide the 900 in the earned record. JOHN_ is module 2, counted from
    // 1, so its level is the second in the list, 5, and its number of questions is at index 2.
    answer(readOldColumns,
           success({{"id", "score", "gValuesEarnedOrPurchased"}, {"42", std::nullopt, earned}}), 1500);
    EXPECT_EQ(std::tie(G.score, G.level), std::tuple(900, 5));
    EXPECT_EQ(V.totalNumberOfQuestions, V.questionModulesAvailable_numberOfQuestions[2]);
}

TEST_F(ServerClient, ThePromptDoesNotStrandAPlayerOnTheHouseAd) {
    launchToTitle();
    // The reply arrives while the ad is showing, so the prompt interrupts it. Closing the prompt
    // has to lead back to the title.
    tapImage("button_moregames.png");
    send(Command::getDB_id);
    answer(findByDevice, value("id", "42"));
    driver->pressKey("escape");
    wait(1000);
    EXPECT_TRUE(showsText("Play!"));
}

// Rankings

Body ranks(int first, int last, int own) {
    // Both ends are included. An own rank outside the range, such as 0, puts this player in none
    // of the rows. The nickname is the name of a server error, which must not turn a good reply
    // into a failure.
    Rows rows{{"rank", "deviceID", "level", "accuracy", "nickName"}};
    for (int rank = first; rank <= last; ++rank) {
        rows.push_back({std::to_string(rank), rank == own ? G.deviceID : "another-device", "5", "50",
                        "InvalidChecksumException"});
    }
    return success(rows);
}

TEST_F(ServerClient, TheRankingIsTheFirstPlayerAndAWindowRoundThisOne) {
    launchWithRow();
    send(Command::updateMainGameVariables);
    answer(wholeUpdate, done(), 220);
    // An empty reply makes the game ask for the first player again, so the next line answers a
    // second request.
    answer(topRank, noRow("rank"), 370);
    answer(topRank, ranks(1, 1, 0), 120);
    EXPECT_EQ(V.gettingRanking, RankingFlag::busy);
    answer(rankWindow, ranks(80, 120, 100));

    // Of the 41 ranks sent only a part is kept: ten entries in all, with the first player at index
    // 1 and this one, rank 100, at index 9.
    ASSERT_EQ(V.DB_rankList.size(), 10);
    EXPECT_EQ(V.DB_rankList[1].rank, "1");
    EXPECT_EQ(V.DB_rankList[9].rank, "100");
    EXPECT_EQ(V.gettingRanking, RankingFlag::unset);
}

TEST_F(ServerClient, ARankingOfAnotherModuleAddsNothingAndEmptyWindowsEndTheAsking) {
    launchWithRow();
    send(Command::getTopPlayerFromCronRank);
    send(Command::rankPlayersAndGetRange);
    // Both requests are already out for the earlier module. Their rows must not be listed under
    // the new one, yet the busy state has to end.
    G.makeModuleCurrent(2);
    answer(topRank, ranks(1, 1, 0));
    answer(rankWindow, ranks(1, 5, 3), 500);
    EXPECT_TRUE(V.DB_rankList.empty());
    EXPECT_EQ(V.gettingRanking, RankingFlag::unset);

    send(Command::rankPlayersAndGetRange);
    // Each answer needs an open request, so this proves ten requests, and the count after it
    // proves that there is no eleventh.
    for (int reply = 0; reply < 10; ++reply) answer(rankWindow, noRow("rank"), 400);
    EXPECT_EQ(open(rankWindow), 0);
}

TEST_F(ServerClient, AModuleWithNobodyRankedIsAskedForAsOftenAsTheWindowAndThenShownEmpty) {
    launchWithRow();
    send(Command::updateMainGameVariables);
    answer(wholeUpdate, done(), 220);
    progressAndRankingScreen();
    int asked = 0;
    // Ten seconds in steps of 50 ms. The answers add no time of their own, so the loop covers the
    // same span however often the game asks.
    for (int step = 0; step < 200; ++step) {
        if (open(topRank) > 0) {
            answer(topRank, noRow("rank"), 0);
            ++asked;
        }
        wait(50);
    }
    EXPECT_EQ(asked, V.maxDBqueriesForRankings);
    EXPECT_EQ(open(topRank) + open(rankWindow), 0);
    EXPECT_TRUE(showsText("Level & Accuracy"));
    EXPECT_FALSE(showsImage("thinking.png")) << "the screen has stopped waiting";

    // The next refresh asks afresh, and finds the first player.
    send(Command::updateMainGameVariables);
    // The count of attempts must start again: after the one empty reply here the game still asks
    // once more and goes on to the window.
    answer(wholeUpdate, done(), 220);
    answer(topRank, noRow("rank"), 370);
    answer(topRank, ranks(1, 1, 0), 120);
    EXPECT_EQ(open(rankWindow), 1);
}

// Finishers

TEST_F(ServerClient, AFinishersReportGoesFirstAtEachStartUntilItIsConfirmed) {
    launchWithRow();
    send(Command::addToFinishers);
    // Taken without an answer, so the report stays unconfirmed. Its text is kept to check that
    // later starts send the same report and not a newly made one.
    const std::string report = take(finisher).statement();

    // The refused "done" must not count as a confirmation, so the second launch sends the report
    // again; only the launch after the second reply is free of it.
    for (const Body& body : {Body(R"({"success":false,"result":[["done"]]})"), done()}) {
        launch();
        // The usual first command is held back while the report is open and follows once there is
        // a reply, even a refusal.
        EXPECT_EQ(open(V.locationAccessMarker), 0);
        EXPECT_EQ(answer(finisher, body, 120), report);
        EXPECT_EQ(open(V.locationAccessMarker), 1) << "the displaced command";
    }
    launch();
    EXPECT_EQ(open(finisher), 0);
}

// Gifts

Body gift(const char* gold, const char* link = "", const char* modules = "") {
    // The columns are in another order than the parameters: the link comes last here. "some" for
    // the lives is not a number and must add nothing.
    return success({{"giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL"},
                    {"Hello", gold, "some", modules, link}});
}

TEST_F(ServerClient, AGiftIsPaidOnceHoweverTheRepliesComeAndTheAlertIsClosed) {
    launchWithRow();
    // The launch has asked once already, so four reads are open and four replies follow.
    for (int visit = 0; visit < 3; ++visit) send(Command::gift);
    answer(readGift, gift("10"));
    // Arrives while the alert for the first gift is showing, so it is neither shown nor paid.
    answer(readGift, gift("20"));
    driver->pressKey("escape");
    answer(clearGift, std::nullopt);
    // The clearing failed, so the server still has the gift. It is not paid again, but another
    // clearing goes out, which the next line confirms.
    answer(readGift, gift("10"));
    answer(clearGift, done());
    // A read sent before the clearing still brings the old gift and must be ignored.
    answer(readGift, gift("10"), 3000);
    EXPECT_EQ(alertTitle(), "");
    // The 40 coins from the start and 10 from one gift.
    EXPECT_EQ(savedRecord().goldCoins, 50);

    // Asked after the confirmed clearing, so the same content is now a new gift.
    send(Command::gift);
    answer(readGift, gift("10"));
    EXPECT_EQ(alertTitle(), "Brenmoor Bonus!") << "a second gift like the first";
}

TEST_F(ServerClient, AGiftsAlertSaysWhatItHoldsAndOnlyAWebLinkIsOpened) {
    launchWithRow();
    G.questionModulesUnlocked = {"MAIN_", "JOHN_"};
    // A link that is not a web address is shown but not opened. Minus 5 coins and modules that the
    // player already has add no line to the text. An unknown module such as x is listed but
    // unlocks nothing.
    const std::tuple<Body, const char*, const char*> cases[] = {
        {gift("10", "https://example.org/a"), "Brenmoor Bonus!",
         "Hello\n\nGold Coins:10\n\nhttps://example.org/a"},
        {gift("", "file:///etc/passwd"), "Message from Brenmoor!", "Hello\n\nfile:///etc/passwd"},
        {gift("-5", "", "john & Main"), "Brenmoor Bonus!", "Hello\n"},
        {gift("", "", "Acts, x & Exodus"), "Brenmoor Bonus!",
         "Hello\n\nUnlocked Bible Questions: Acts,x&Exodus"},
    };
    // The first round answers the read sent by the launch; each round then asks for the next, and
    // the last of these is left for the message without a gift.
    for (const auto& [body, title, text] : cases) {
        answer(readGift, body);
        ASSERT_EQ(alertTitle(), title);
        EXPECT_EQ(driver->alert()->text, text);
        pressAlert("OK");
        answer(clearGift, done(), 2600);
        send(Command::gift);
    }
    EXPECT_THAT(driver->pagesOpened(), testing::ElementsAre("https://example.org/a"));
    EXPECT_EQ(G.questionModulesUnlocked, (Texts{"MAIN_", "JOHN_", "ACTS_", "EXODUS_"}));

    answer(readGift, gift(""));
    EXPECT_EQ(alertTitle(), "") << "a message alone stays on the server";
}

// Nonsense

TEST_F(ServerClient, NoAnswerToAnyCommandCostsProgress) {
    const std::string longText(100'000, 'x');
    // From replies of the wrong shape to one with proper rows but impossible values: negative,
    // infinite, not a number or far too long. It has the right id, 42, so the id alone must not
    // make the game believe the rest.
    const std::vector<Body> bodies = {
        "[]",
        R"({"success":true})",
        R"({"success":true,"result":7})",
        R"({"success":true,"result":[[],[]]})",
        R"({"success":true,"result":[1,{"a":2},[null]]})",
        R"({"success":true,"result":{"ip":[],"country":")" + longText + "\"}}",
        success({{"id", "gValues", "gValuesEarnedOrPurchased", "score", "level", "levels", "rank", "accuracy",
                  "nickName", "giftGold", "dateFirstPlayed", "certsEarned"},
                 {"42", R"({"score":-1,"level":1,"levels":"x"})",
                  R"({"score":100,"lives":-3,"allModules_certsEarned":["","Y","","","","",""]})", "1e999",
                  "-1", "nan", "1", "1", longText, "-9", longText, "????????"}})};
    launchWithRow([](SavedRecord& record) {
        record.levels = 4;
        record.setLevel(4);
        record.setCertsEarned("YNNNNN");
    });
    for (const Body& body : bodies) {
        for (const Command command : allCommands()) {
            // Deletion is left out because a confirmed one is meant to reset the record.
            if (command != Command::deleteAccount) accessDB(command);
        }
        // Replies can set off further requests, so three rounds carry the nonsense into the
        // follow-ups too.
        for (int link = 0; link < 3; ++link) {
            // The exchange empties the list first, so requests sent during the replies join a new
            // list and not the one being walked through.
            for (const auto& request : std::exchange(network->requests, {})) request.answer(body);
            wait(500);
        }
        const SavedRecord saved = savedRecord();
        EXPECT_EQ(std::tie(saved.DB_id, saved.score, saved.lives, saved.goldCoins, saved.level, saved.levels,
                           saved.certsEarned),
                  std::tuple("42", 100, 7, 40, 4, 4, "YNNNNN"));
        // The long text has 100,000 characters, so a record below 10,000 cannot have taken it in
        // whole.
        EXPECT_LT(encodeRecord(G).size(), 10'000U);
        EXPECT_FALSE(showsText("please wait"));
    }
}

}  // namespace
}  // namespace game
