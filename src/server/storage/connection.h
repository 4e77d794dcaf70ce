// One connection to SQLite or MariaDB. The server's SQL is written so that both understand it, and every
// value is bound to a "?" of a prepared statement.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "protocol/reply.h"

namespace server {

// Its message never holds a bound value, so it may be logged.
class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The statement clashed with another transaction's work and may succeed when it is tried again.
class DatabaseConflict : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

enum class Dialect { sqlite, mariadb };

using Parameters = std::vector<std::variant<std::int64_t, std::string_view>>;

struct Result {
    protocol::Rows rows;       // without a header; numbers as text
    std::int64_t matched = 0;  // by an insert, update or delete
};

// For one thread at a time.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Dialect dialect() const = 0;
    // Throws DatabaseError.
    virtual Result run(const std::string& sql, const Parameters& parameters) = 0;
    Result run(const std::string& sql) { return run(sql, {}); }

    // A transaction that writes. Closing the connection rolls it back.
    virtual void begin() { run(dialect() == Dialect::sqlite ? "BEGIN IMMEDIATE" : "START TRANSACTION"); }
    void commit() { run("COMMIT"); }

protected:
    // The optional columns of an update combine in many ways, and each way is a statement of its own.
    static constexpr std::size_t maxPreparedStatements = 128;
};

std::unique_ptr<Connection> connectToSqlite(const std::filesystem::path& file);

struct MariaDbAccount {
    std::string host;
    unsigned port = 3306;
    std::string user;
    std::string password;
    std::string database;
    std::string caFile;  // when given, the connection must be TLS with a certificate that this file verifies
};

// From "mysql://USER@HOST[:PORT][,HOST[:PORT]...]/DATABASE": an account for each node of a cluster, in the
// order given. Throws on any other form, and on a URL that holds a password.
std::vector<MariaDbAccount> parseMariaDbUrl(const std::string& url);

std::unique_ptr<Connection> connectToMariaDb(const MariaDbAccount& account);

// Connects to a node of a cluster that can take work: the one that could last time, and failing that each of
// the others in turn, so that the server moves on from a node that has died. For several threads at once.
class MariaDbNodes {
public:
    // Throws when there is none.
    explicit MariaDbNodes(std::vector<MariaDbAccount> nodes);

    // Throws DatabaseError when no node can take work.
    std::unique_ptr<Connection> connect();

private:
    std::vector<MariaDbAccount> nodes_;
    std::atomic<std::size_t> lastWorking_ = 0;
};

}  // namespace server
