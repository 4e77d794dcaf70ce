// The fixture of the tests that must hold on both databases: a real server with an empty database, and a
// client. The database is SQLite, or MariaDB when SARELUNE_TEST_ON_MARIADB is set in the environment.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/mariadb_process.h"
#include "support/sample_statements.h"
#include "support/script_client.h"

namespace sample = support::sample;

class OnDatabase : public testing::Test {
protected:
    // Null on SQLite.
    static support::MariaDbProcess* mariaDb() {
        if (!std::getenv("SARELUNE_TEST_ON_MARIADB")) return nullptr;
        static support::MariaDbProcess process;
        return &process;
    }

    // A leak or a fault that the sanitizers find in the server shows in its exit code.
    void TearDown() override { EXPECT_EQ(server.stop(), 0) << server.log(); }

    std::string column(const std::string& id, const std::string& name) const {
        return server.value("SELECT " + name + " FROM players WHERE id = ?", {std::stoll(id)});
    }

    std::string rowsIn(const std::string& table) const {
        return server.value("SELECT COUNT(*) FROM " + table);
    }

    std::optional<server::MariaDbAccount> account =
        mariaDb() ? std::optional(mariaDb()->newDatabase()) : std::nullopt;
    support::ServerProcess server{{}, account};
    support::ScriptClient client{server};
};

MATCHER(IsConfirmed, "") {
    *result_listener << arg.error;
    return arg.success && arg.resultNonEmpty();
}

MATCHER(IsRefused, "") {
    *result_listener << arg.error;
    return !arg.success && !arg.resultPresent() && arg.error != "no reply";
}

MATCHER(IsOnlyTheHeader, "") { return arg.success && arg.rows && arg.rows->size() == 1; }
