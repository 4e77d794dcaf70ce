/*
 * Sends statements through a script client to a running server with its database and checks the
 * ranking rows that come back. Players are created, registered and given a record, and the record
 * decides their standing in each module. Top and window queries are then read column by column. A
 * larger case stores 1100 standings directly, so that windows can be compared with plain SQL, and
 * the last test feeds the record reader malformed JSON without a server.
 */
#include "server/rankings.h"

#include "server/on_database.h"

namespace {

using namespace protocol;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Rows count from 1 and the first holds the column names, so data starts at 2. A header-only reply
// gives an empty list, while a field without a value becomes the text NULL.
Texts columnOf(const Reply& reply, const std::string& name) {
    Texts texts;
    for (std::size_t row = 2; row <= reply.rows.value().size(); ++row) {
        texts.push_back(getDBfieldResponse(name, reply.rows, row).value_or("NULL"));
    }
    return texts;
}

// Both ends are included: numbers(681, 721) has 41 entries.
Texts numbers(int first, int last) {
    Texts texts;
    for (int number = first; number <= last; ++number) texts.push_back(std::to_string(number));
    return texts;
}

// The id from createPlayer keys both later statements. The record goes last, so a player with
// registered = false ends up unregistered despite the registration before it.
std::string addPlayer(support::ScriptClient& client, const std::string& name, const sample::Record& record) {
    std::string id = client.createPlayer("device of " + name);
    client.send(sample::with(sample::registration(id, "GGL", "none"), "nickName", literal(name)));
    client.send(sample::with(sample::wholeRecord(id, record), "iOSplayerID", literal("G:" + name)));
    return id;
}

TEST_F(OnDatabase, AModuleRanksByItsLevelThenItsAccuracyThenScore) {
    EXPECT_THAT(client.send(topRank(1)), IsOnlyTheHeader());
    // Each module entry is number, level, accuracy. Bob's level 10 beats the 9s, Di and Cy tie at
    // 66.6 until score 100 beats 99, and Ann's score of 900 cannot make up for accuracy 9.5.
    const std::string ann = addPlayer(client, "Ann", {.score = 900, .modules = {{1, 9, 9.5}, {7, 3, 100}}});
    addPlayer(client, "Bob", {.score = 5, .modules = {{1, 10, 1}}});
    addPlayer(client, "Cy", {.score = 99, .modules = {{1, 9, 66.6}}});
    addPlayer(client, "Di", {.score = 100, .modules = {{1, 9, 66.6}, {7, 2, 80}}});
    const std::string guest = addPlayer(client, "Guest", {.registered = false, .modules = {{1, 99, 100}}});

    const Reply main = client.send(rankWindow(1, ann));
    EXPECT_THAT(columnOf(main, "nickName"), ElementsAre("Bob", "Di", "Cy", "Ann"));
    EXPECT_THAT(columnOf(main, "rank"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(columnOf(main, "accuracy"), ElementsAre("1", "66.6", "66.6", "9.5"));
    EXPECT_THAT(columnOf(main, "score"), ElementsAre("5", "100", "99", "900"));

    const Reply last = client.send(rankWindow(7, ann));
    EXPECT_THAT(columnOf(last, "nickName"), ElementsAre("Ann", "Di"));
    EXPECT_THAT(columnOf(last, "level"), ElementsAre("3", "2"));
    EXPECT_THAT(columnOf(client.send(topRank(7)), "nickName"), ElementsAre("Ann"));

    // Nobody has played module 2, and the guest has no place in module 1 even with level 99, so
    // there is no row to build a window around.
    EXPECT_THAT(client.send(topRank(2)), IsOnlyTheHeader());
    EXPECT_THAT(client.send(rankWindow(2, ann)), IsOnlyTheHeader());
    EXPECT_THAT(client.send(rankWindow(1, guest)), IsOnlyTheHeader());

    // A new record replaces all standings of the player: level 11 lifts Ann above Bob, and module
    // 7, absent here, loses her and leaves Di on top.
    client.send(sample::wholeRecord(ann, {.modules = {{1, 11, 50}}}));
    EXPECT_THAT(columnOf(client.send(rankWindow(1, ann)), "nickName"), ElementsAre("Ann", "Bob", "Di", "Cy"));
    EXPECT_THAT(columnOf(client.send(topRank(7)), "nickName"), ElementsAre("Di"));

    client.send(sample::with(sample::registration(ann, "GGL", "none"), "nickName",
                             literal("é" + std::string(500, 'n'))));
    // The name is cut to 100 characters, not bytes: é takes two bytes in UTF-8 but counts once,
    // leaving room for 99 more.
    EXPECT_THAT(columnOf(client.send(topRank(1)), "nickName"), ElementsAre("é" + std::string(99, 'n')));
}

TEST_F(OnDatabase, ARankingShowsSecretsOnlyInTheAskersOwnRow) {
    addPlayer(client, "Ann", {.score = 2});
    const std::string bob = addPlayer(client, "Bob", {.score = 1});
    const Reply window = client.send(rankWindow(1, bob));
    const Reply top = client.send(topRank(1));
    for (const char* secret : {"deviceID", "iOSplayerID", "firstName", "lastName"}) {
        // Ann's higher score puts her first, so the second row is Bob's own. The top query names
        // no asker and hides the fields even from the leader.
        EXPECT_THAT(columnOf(window, secret), ElementsAre("NULL", column(bob, secret))) << secret;
        EXPECT_THAT(columnOf(top, secret), ElementsAre("NULL")) << secret;
    }
    // Hidden fields still take their place in the row, so its width does not change.
    EXPECT_EQ(window.rows->at(1).size(), rankingColumns.size());
}

TEST_F(OnDatabase, AWindowIsWhatItsOwnSqlWouldReadAcrossMilestonesAndTies) {
    constexpr int playerCount = 1100;
    const auto idAt = [](int rank) { return 500'000'000'000'000'000 + rank; };
    const auto database = server.connectToDatabase();
    database->begin();
    for (int rank = playerCount; rank >= 1; --rank) {
        database->run("INSERT INTO players (id, nickName) VALUES (?, ?)", {idAt(rank), std::to_string(rank)});
        // Integer division makes ties: ranks 3, 4 and 5 all score 999. The lower id then wins, and
        // inserting from the last rank down keeps insertion order from giving the expected result
        // by chance.
        server::storeStandings(*database, idAt(rank), {{.module = 2, .score = 1000 - rank / 3}});
    }
    database->commit();
    // Started on the full database, the server notes its milestones at once.
    server.stop();
    server.start();

    const auto windowOf = [&](int rank) { return rankWindow(2, std::to_string(idAt(rank))); };
    // Up to 21 the window is held at rank 1, and 22 is the first to start at 2. Ranks 520 to 522
    // start at 500, 501 and 502, and 1100 gets only 21 rows, 1080 to 1100.
    for (const int rank : {1, 3, 21, 22, 100, 520, 521, 522, 1021, 1100}) {
        const int first = std::max(1, rank - 20);
        const Texts expected = numbers(first, std::min(first + 40, playerCount));
        const Reply reply = client.send(windowOf(rank));
        EXPECT_EQ(columnOf(reply, "rank"), expected);
        EXPECT_EQ(columnOf(reply, "nickName"), expected);

        Reply bySql{.rows = server.sql(toSql(windowOf(rank)))};
        // The direct SQL result has no header row, which columnOf needs to find columns and skips,
        // so the reply's is borrowed.
        bySql.rows->insert(bySql.rows->begin(), reply.rows->front());
        EXPECT_EQ(columnOf(bySql, "rank"), expected);
        EXPECT_EQ(columnOf(bySql, "nickName"), expected);
    }

    client.send(sample::wholeRecord(std::to_string(idAt(playerCount)), {.modules = {{2, 50, 50}}}));
    EXPECT_THAT(columnOf(client.send(topRank(2)), "nickName"), ElementsAre("1100"));
    // The last player moved to the top, so the one at 700 is now 701 and the window runs from 681
    // to 721. The window may take a while to catch up, hence the polling.
    EXPECT_TRUE(support::eventually(
        [&] { return columnOf(client.send(windowOf(700)), "rank") == numbers(681, 721); }));
}

TEST(Standings, OddRecordsAreReadSafely) {
    const std::string deep(100'000, '[');
    // c_str() keeps all list elements of one type. The deep nesting must end in an empty result,
    // not in exhausted stack.
    for (const std::string record :
         {"", "[]", "{}", deep.c_str(),
          R"({"registration":1,"allModules_numberOfQuestionsAnswered":{"0":1}})"}) {
        EXPECT_TRUE(server::standingsOf(record).empty());
    }
    // Index 0 is module 1. Module 2 has no answers and is skipped, so the second standing is
    // module 3, whose numbers arrive as text. Level -4 and accuracy "nan" become 0, and 12.5
    // becomes 125 tenths.
    const auto standings = server::standingsOf(
        R"({"registration":"1","score":1e300,"allModules_numberOfQuestionsAnswered":[1,0,"2"],)"
        R"("allModules_level":[-4],"allModules_accuracy":["nan",null,"12.5"]})");
    ASSERT_EQ(standings.size(), 2);
    EXPECT_EQ(standings[0].level, 0);
    EXPECT_EQ(standings[0].accuracyInTenths, 0);
    EXPECT_GT(standings[0].score, 1'000'000'000);
    EXPECT_EQ(standings[1].module, 3);
    EXPECT_EQ(standings[1].accuracyInTenths, 125);
}

}  // namespace
