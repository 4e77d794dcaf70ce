#include <atomic>
#include <future>
#include <thread>

#include "server/on_database.h"

namespace {

using namespace protocol;
using testing::HasSubstr;
using testing::Not;

// Players who save ever higher scores until a save fails.
class Load {
public:
    explicit Load(const support::ServerProcess& server) {
        for (std::size_t player = 0; player < players.size(); ++player) {
            threads_.emplace_back([this, &server, player] {
                support::ScriptClient client(server);
                auto& [id, confirmedScore] = players[player];
                id = client.createPlayer("device-" + std::to_string(player));
                while (client.send(sample::wholeRecord(id, {.score = confirmedScore + 1})).success)
                    ++confirmedScore;
            });
        }
        const bool allAreSaving = support::eventually([this] {
            return std::ranges::all_of(players,
                                       [](const Player& player) { return player.confirmedScore >= 20; });
        });
        EXPECT_TRUE(allAreSaving) << server.log();
    }

    void awaitEnd() { threads_.clear(); }

    struct Player {
        std::string id;
        std::atomic<long> confirmedScore = 0;
    };
    std::array<Player, 16> players;

private:
    std::vector<std::jthread> threads_;
};

TEST_F(OnDatabase, EveryConfirmedWriteSurvivesTheEndOfTheServer) {
    for (const int signal : {SIGTERM, SIGKILL}) {
        server.sql("UPDATE players SET score = '0'");
        Load load(server);
        if (signal == SIGKILL && mariaDb()) mariaDb()->kill();
        EXPECT_EQ(server.stop(signal), signal == SIGTERM ? 0 : 128 + SIGKILL) << server.log();
        load.awaitEnd();

        if (signal == SIGKILL && mariaDb()) mariaDb()->start();
        server.start();
        for (const auto& [id, confirmedScore] : load.players)
            EXPECT_GE(std::stol(column(id, "score")), confirmedScore);
        EXPECT_EQ(rowsIn("standings"), "16");
    }
}

TEST_F(OnDatabase, TheServerOutlivesAnOutageOfItsDatabase) {
    const std::string id = client.createPlayer("secret-device");
    const Statement save = sample::wholeRecord(id, {.score = 7});
    if (mariaDb()) {
        mariaDb()->kill();
        EXPECT_THAT(client.send(save), IsRefused());
        EXPECT_THAT(client.send(topRank(1)), IsRefused());
        mariaDb()->start();
    } else {
        const auto lock = server.connectToDatabase();
        lock->begin();
        EXPECT_THAT(client.send(save), IsRefused());
    }
    EXPECT_EQ(column(id, "score"), "NULL");
    EXPECT_THAT(client.send(save), IsConfirmed());
    EXPECT_EQ(getDBfieldResponse("score", client.send(topRank(1)).rows), "7");

    const std::string problems = server.log().substr(server.log().find('\n') + 1);
    EXPECT_NE(problems, "");
    for (const char* secret : {id.c_str(), "secret-device", "127.0.0.1"})
        EXPECT_THAT(problems, Not(HasSubstr(secret)));
}

// MariaDB breaks a deadlock by rolling back the transaction that has done less, here the server's.
TEST_F(OnDatabase, AWriteThatLosesADeadlockIsRunAgain) {
    if (!mariaDb()) GTEST_SKIP() << "SQLite takes one writer at a time";
    const std::string id = client.createPlayer("device-1");
    ASSERT_THAT(client.send(sample::wholeRecord(id, {.score = 1})), IsConfirmed());
    server.sql("CREATE TABLE ballast (n INTEGER PRIMARY KEY)");
    const auto deadlocks = [&] {
        return std::stol(
            server.value("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE "
                         "VARIABLE_NAME = 'INNODB_DEADLOCKS'"));
    };
    const long deadlocksBefore = deadlocks();

    const auto other = server.connectToDatabase();
    other->begin();
    other->run(
        "INSERT INTO ballast WITH RECURSIVE up (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM up WHERE n < "
        "1000) "
        "SELECT n FROM up");
    other->run("SELECT sortKey FROM standings WHERE id = ? FOR UPDATE", {std::stoll(id)});
    // The server takes the player's row, then waits for the standings.
    std::future<Reply> save = std::async(std::launch::async, [&] {
        support::ScriptClient saver(server);
        return saver.send(sample::wholeRecord(id, {.score = 2}));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other->run("UPDATE players SET lives = '9' WHERE id = ?", {std::stoll(id)});
    other->commit();

    EXPECT_THAT(save.get(), IsConfirmed());
    EXPECT_EQ(deadlocks(), deadlocksBefore + 1);
    // Run again after the other transaction, whose change it overwrote.
    EXPECT_EQ(column(id, "score"), "2");
    EXPECT_EQ(column(id, "lives"), "my lives");
}

TEST_F(OnDatabase, AWriteThatFailsHalfWayLeavesNothing) {
    const std::string id = client.createPlayer("device-1");
    server.sql("ALTER TABLE sessions RENAME TO elsewhere");
    EXPECT_THAT(client.send(sample::deleteAccount(id, "")), IsRefused());
    EXPECT_THAT(client.send(sample::wholeRecord(id, {})), IsConfirmed());
    EXPECT_EQ(rowsIn("players"), "1");
}

TEST_F(OnDatabase, ADatabaseFromANewerProgramIsLeftAlone) {
    server.stop();
    server.sql("INSERT INTO schema_versions VALUES (99)");
    EXPECT_THAT([&] { server.start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("version 99")));
    server.sql("DELETE FROM schema_versions WHERE version = 99");
    server.start();
}

TEST_F(OnDatabase, ADatabaseOfTheFirstVersionIsBroughtUpToDate) {
    server.stop();
    server.sql("DROP TABLE player_creations");
    server.sql("DROP INDEX validation_mails_by_mailboxHash" +
               std::string(account ? " ON validation_mails" : ""));
    server.sql("ALTER TABLE validation_mails DROP COLUMN mailboxHash");
    server.sql("DELETE FROM schema_versions");
    server.sql("INSERT INTO schema_versions VALUES (1)");
    server.start();

    const std::string id = client.createPlayer("device-1");
    EXPECT_THAT(client.send(sample::registration(id, "email", "ann+1@example.org")), IsConfirmed());
    EXPECT_EQ(server.value("SELECT COUNT(mailboxHash) FROM validation_mails"), "1");
    EXPECT_EQ(server.value("SELECT MAX(version) FROM schema_versions"), "2");
}

TEST(StartUp, APasswordInAUrlIsRefusedAndNotRepeated) {
    for (const auto& [option, scheme] : {std::pair("--database", "mysql"), std::pair("--smtp", "smtp")}) {
        const std::vector<std::string> options = {option,
                                                  std::string(scheme) + "://game:hunter2@127.0.0.1:1/game"};
        EXPECT_THAT([&] { support::ServerProcess{options}; },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr("password"), Not(HasSubstr("hunter2")))));
    }
}

}  // namespace
