#include "server/storage/database.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

using server::Connection;
using server::Database;
using server::DatabaseConflict;
using server::Dialect;
using server::Parameters;
using server::Result;

// A database whose commits clash with another's a given number of times, as a cluster's do when two nodes
// change the same rows at once.
struct Clashes {
    std::atomic<int> left = 0;
    std::atomic<int> begun = 0;
    std::atomic<int> committed = 0;
};

class ClashingConnection : public Connection {
public:
    explicit ClashingConnection(Clashes& clashes) : clashes_(clashes) {}

    Dialect dialect() const override { return Dialect::mariadb; }

    Result run(const std::string& sql, const Parameters& /*parameters*/) override {
        if (sql == "START TRANSACTION") ++clashes_.begun;
        if (sql == "COMMIT") {
            if (clashes_.left-- > 0) throw DatabaseConflict("MariaDB: error 1213");
            ++clashes_.committed;
        }
        return {};
    }

private:
    Clashes& clashes_;
};

TEST(Database, AWriteThatClashesIsRunAgainWholeUntilItCommits) {
    Clashes clashes;
    clashes.left = 5;
    Database database([&] { return std::make_unique<ClashingConnection>(clashes); }, 1);

    int runs = 0;
    database.write([&](Connection& connection) {
        ++runs;
        connection.run("UPDATE players SET score = '1' WHERE id = 1");
    });
    EXPECT_EQ(runs, 6);
    EXPECT_EQ(clashes.begun, 6);
    EXPECT_EQ(clashes.committed, 1);
}

TEST(Database, AWriteThatKeepsClashingFailsAfterAFewTries) {
    Clashes clashes;
    clashes.left = 1'000'000;
    Database database([&] { return std::make_unique<ClashingConnection>(clashes); }, 1);

    int runs = 0;
    EXPECT_THROW(database.write([&](Connection& /*connection*/) { ++runs; }), DatabaseConflict);
    EXPECT_EQ(runs, 8);
    EXPECT_EQ(clashes.committed, 0);

    // The writer is not worn out by it.
    clashes.left = 0;
    database.write([&](Connection& /*connection*/) { ++runs; });
    EXPECT_EQ(clashes.committed, 1);
}

}  // namespace
