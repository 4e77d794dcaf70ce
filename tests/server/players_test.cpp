#include <thread>

#include "server/on_database.h"
#include "server/players.h"

namespace {

using namespace protocol;
using namespace std::string_literals;
using sample::with;
using testing::MatchesRegex;

void expectStored(const Assignment& written, const std::string& stored) {
    SCOPED_TRACE(written.column);
    switch (written.value.kind) {
        case Value::Kind::currentDate: EXPECT_THAT(stored, MatchesRegex("2...-..-..")); break;
        case Value::Kind::currentTime: EXPECT_THAT(stored, MatchesRegex("..:..:..")); break;
        case Value::Kind::increment: EXPECT_EQ(stored, "1"); break;
        default: EXPECT_EQ(stored, written.value.text);
    }
}

TEST_F(OnDatabase, ANewRowHasARandomIdAndItsStartValues) {
    const std::string id = client.createPlayer("device-1");
    EXPECT_THAT(id, MatchesRegex("[1-9][0-9]{17}"));
    EXPECT_GT(std::abs(std::stoll(client.createPlayer("device-2")) - std::stoll(id)), 1'000'000);

    const Reply row = client.send(selectFrom("players", allColumns, playerRow(id)));
    EXPECT_EQ(getDBfieldResponse("id", row.rows), id);
    EXPECT_EQ(getDBfieldResponse("bestFinishedAccuracy", row.rows), "0");
    EXPECT_EQ(getDBfieldResponse("emailValidationCode", row.rows), "0");
    EXPECT_EQ(getDBfieldResponse("giftMessage", row.rows), "");
    EXPECT_EQ(getDBfieldResponse("gValues", row.rows), std::nullopt);
}

TEST_F(OnDatabase, EveryStatementOfTheGameIsCarriedOut) {
    const std::string id = client.createPlayer("device-1");
    const std::string bystander = client.createPlayer("device-2");
    const Statement readBystander = selectFrom("players", allColumns, playerRow(bystander));
    const Reply bystanderBefore = client.send(readBystander);

    for (const Statement& update : sample::updates(id, "device-1")) {
        ASSERT_THAT(client.send(update), IsConfirmed()) << toSql(update);
        const Reply row = client.send(selectFrom("players", allColumns, playerRow(id)));
        for (const Assignment& one : update.assignments) {
            expectStored(one, getDBfieldResponse(one.column, row.rows).value_or("NULL"));
        }
    }
    for (const Statement& report : sample::reports(id, "device-1")) {
        ASSERT_THAT(client.send(report), IsConfirmed()) << toSql(report);
        for (const Assignment& one : report.assignments) {
            expectStored(one, server.value("SELECT " + one.column + " FROM " + report.table));
        }
    }
    for (const Statement& read : sample::reads(id)) {
        const Reply reply = client.send(read);
        ASSERT_THAT(reply, IsConfirmed()) << toSql(read);
        for (const auto& name : read.columns)
            EXPECT_EQ(getDBfieldResponse(name, reply.rows), column(id, name));
    }
    EXPECT_EQ(client.send(readBystander), bystanderBefore);
}

TEST_F(OnDatabase, MatchingNoRowIsStillASuccess) {
    for (const std::string id : {"0", "123456789012345678", "99999999999999999999999"}) {
        for (const Statement& update : sample::updates(id, "unknown"))
            EXPECT_THAT(client.send(update), IsConfirmed());
        for (const Statement& read : sample::reads(id)) EXPECT_THAT(client.send(read), IsOnlyTheHeader());
    }
    EXPECT_EQ(rowsIn("players"), "0");
    EXPECT_EQ(rowsIn("standings"), "0");
}

TEST_F(OnDatabase, AnyTextComesBackAsItWasSent) {
    const std::string id = client.createPlayer("device-1");
    const std::string texts[] = {"'; DROP TABLE players; -- \\' \"x\" ?\r\n\0 %41+&q= é😀"s,
                                 std::string(64 * 1024, '"')};
    for (const std::string& text : texts) {
        ASSERT_THAT(client.send(with(sample::wholeRecord(id, {}), "gValues", literal(text))), IsConfirmed());
        EXPECT_TRUE(getDBfieldResponse("gValues", client.send(sample::reads(id).front()).rows) == text);
    }
}

TEST_F(OnDatabase, OnlyTheExactRealIdFindsARow) {
    const std::string id = client.createPlayer("device-1");
    for (const std::string noId : {"", "none"}) {
        EXPECT_THAT(client.send(sample::createRecord(noId)), IsConfirmed());
        client.send(with(sample::wholeRecord(id, {}), "iOSplayerID", literal(noId)));
        EXPECT_THAT(client.send(sample::findBy("deviceID", noId)), IsOnlyTheHeader());
        EXPECT_THAT(client.send(sample::findBy("iOSplayerID", noId)), IsOnlyTheHeader());
    }
    client.send(with(sample::wholeRecord(id, {}), "iOSplayerID", literal("0")));
    EXPECT_THAT(client.send(sample::findBy("iOSplayerID", "0")), IsOnlyTheHeader());
    for (const char* nearly : {"DEVICE-1", "device-1 ", "device-%", "x' OR '1' = '1"}) {
        EXPECT_THAT(client.send(sample::findBy("deviceID", nearly)), IsOnlyTheHeader()) << nearly;
    }
    client.send(with(sample::wholeRecord(id, {}), "iOSplayerID", literal("G:1234")));
    EXPECT_EQ(getDBfieldResponse("id", client.send(sample::findBy("iOSplayerID", "G:1234")).rows), id);
}

TEST_F(OnDatabase, ADeviceGetsOneRowHoweverManyAskAtOnce) {
    // Only MariaDB is meant to be shared.
    std::optional<support::ServerProcess> second;
    if (account) second.emplace(std::vector<std::string>{}, account);

    std::vector<std::jthread> askers;
    for (int asker = 0; asker < 8; ++asker) {
        askers.emplace_back([&, asker] {
            support::ScriptClient own(second && asker % 2 == 1 ? *second : server);
            for (int device = 0; device < 50; ++device) {
                EXPECT_THAT(own.send(sample::createRecord("device-" + std::to_string(device))),
                            IsConfirmed());
            }
        });
    }
    askers.clear();
    EXPECT_EQ(rowsIn("players"), "50");
}

TEST_F(OnDatabase, AnotherPlayersDeviceIdIsNotTakenButTheRestIsSaved) {
    const std::string owner = client.createPlayer("device-1");
    const std::string other = client.createPlayer("device-2");
    EXPECT_THAT(client.send(with(sample::wholeRecord(other, {.score = 77}), "deviceID", literal("device-1"))),
                IsConfirmed());
    EXPECT_EQ(column(owner, "deviceID"), "device-1");
    EXPECT_EQ(column(other, "deviceID"), "device-2");
    EXPECT_EQ(column(other, "score"), "77");
}

TEST_F(OnDatabase, ADeletionTakesThePlayersReportsAndRanksAndNobodyElses) {
    const std::string leaving = client.createPlayer("device-1");
    const std::string staying = client.createPlayer("device-2");
    for (const auto& [id, device] : {std::pair(leaving, "device-1"), std::pair(staying, "device-2")}) {
        client.send(sample::wholeRecord(id, {}));
        for (const Statement& report : sample::reports(id, device)) client.send(report);
    }
    client.send(update("players", {{"deviceID", literal("device-3")}}, playerRow(leaving)));
    ASSERT_EQ(column(leaving, "deviceID"), "device-3");

    EXPECT_THAT(client.send(sample::deleteAccount(leaving, "")), IsConfirmed());
    EXPECT_EQ(server.sql("SELECT id FROM players"), Rows{{staying}});
    EXPECT_EQ(server.sql("SELECT id FROM sortedplayers_cron"), Rows{{staying}});
    for (const Statement& report : sample::reports("", "")) {
        EXPECT_EQ(server.sql("SELECT deviceID FROM " + report.table), Rows{{"device-2"}}) << report.table;
    }
    EXPECT_EQ(client.send(sample::deleteAccount(leaving, "")), (Reply{.success = true, .rows = Rows{}}));
}

TEST_F(OnDatabase, ADeletionComparesTheGameCenterIdOnlyWhenTheRowHasOne) {
    const struct {
        const char* stored;
        const char* sent;
        bool deletes;
    } cases[] = {{nullptr, "G:1", true}, {"", "G:1", true},     {"none", "G:1", true},
                 {"G:1", "G:1", true},   {"G:1", "G:2", false}, {"G:1", "", false}};
    for (const auto& [stored, sent, deletes] : cases) {
        const std::string id = client.createPlayer("device-1");
        if (stored) client.send(with(sample::wholeRecord(id, {}), "iOSplayerID", literal(stored)));
        EXPECT_EQ(client.send(sample::deleteAccount(id, sent)).resultNonEmpty(), deletes) << sent;
        EXPECT_EQ(rowsIn("players"), deletes ? "0" : "1");
    }
}

TEST_F(OnDatabase, AnAddressMakesOnlySoManyNewRowsAnHour) {
    const std::optional<server::MariaDbAccount> own =
        account ? std::optional(mariaDb()->newDatabase()) : std::nullopt;
    const support::ServerProcess limited({"--new-rows-per-hour", "3"}, own);
    support::ScriptClient caller(limited);
    for (const char* device : {"device-1", "device-2", "device-3"}) caller.createPlayer(device);

    // Refused without a result, which the game does not ask again at once.
    EXPECT_THAT(caller.send(sample::createRecord("device-4")), IsRefused());
    EXPECT_THAT(caller.send(sample::createRecord("device-1")), IsConfirmed());
    EXPECT_EQ(limited.value("SELECT COUNT(*) FROM players"), "3");

    limited.sql("UPDATE player_creations SET createdAt = createdAt - 3600");
    EXPECT_THAT(caller.send(sample::createRecord("device-4")), IsConfirmed());
    EXPECT_EQ(limited.value("SELECT COUNT(*) FROM players"), "4");
}

TEST_F(OnDatabase, AReportNeedsTheDevicesRowAndTakesOnlySoManyADay) {
    const Statement session = sample::reports("", "device-1").at(1);
    EXPECT_THAT(client.send(session), IsRefused());

    const std::string id = client.createPlayer("device-1");
    for (int report = 0; report < server::maxReportsPerDay; ++report)
        ASSERT_THAT(client.send(session), IsConfirmed()) << report;
    EXPECT_THAT(client.send(session), IsRefused());
    EXPECT_THAT(client.send(sample::reports(id, "device-1").at(0)), IsConfirmed());
    EXPECT_EQ(rowsIn("sessions"), std::to_string(server::maxReportsPerDay));

    const std::string oldest = server.value("SELECT MIN(id) FROM sessions");
    server.sql("UPDATE sessions SET serverDateOfSession = '2001-01-01' WHERE id = ?", {std::stoll(oldest)});
    EXPECT_THAT(client.send(session), IsConfirmed());
}

TEST(AddressKey, AnIpv6HostCountsAsItsSlash64) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:3:4:5:6", "20010db800010002/64"},
        {"2001:db8:1:2::ffff", "20010db800010002/64"},
        {"::1", "0000000000000000/64"},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(server::addressKey(address), key) << address;
}

TEST_F(OnDatabase, AStatementThatIsNotTheGamesChangesNothing) {
    const std::string id = client.createPlayer("device-1");
    const Rows before = server.sql("SELECT * FROM players");
    for (const std::string& text :
         {"DELETE FROM players"s, "SELECT * FROM players WHERE deviceID = 'device-1'"s,
          "UPDATE players SET giftGold = '999' WHERE id = '" + id + "'",
          toSql(sample::registration(id, "email", "ann@example.org\r\nBcc: bob@example.org"))}) {
        EXPECT_THAT(client.sendText(text), IsRefused()) << text;
    }
    EXPECT_EQ(server.sql("SELECT * FROM players"), before);
}

}  // namespace
