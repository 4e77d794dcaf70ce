/*
 * Runs SQL on one SQLite file and keeps prepared statements for reuse, found by their text. Each
 * run binds the parameters, steps through the rows while copying them out as optional strings, and
 * resets the statement on leaving. The first transaction makes a connection the writer and gives
 * it a larger cache. SQLite's own locking between threads is switched off, so only one thread at a
 * time may use a connection.
 */
#include <fmt/core.h>
#include <sqlite3.h>

#include <unordered_map>

#include "server/owned.h"
#include "server/storage/connection.h"

namespace server {
namespace {

// After this long behind another connection's lock SQLite gives up, and check() throws a
// DatabaseError.
constexpr int lockWaitMilliseconds = 2000;
// Readers read short runs of rows, for which 8 MB of cache is plenty.
constexpr const char* setUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -8000";
// A write goes down every index of the tables it changes, and with a million players the upper levels of
// those alone fill more than 8 MB. The one connection that writes keeps them all at hand.
constexpr const char* writerSetUp = "PRAGMA cache_size = -64000";

protocol::Row currentRow(sqlite3_stmt* statement) {
    protocol::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        // NULL comes as a null pointer and leaves the optional empty; a number comes as its text.
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column))) {
            // The size is asked for after the text, because the conversion to text settles it. The
            // bytes are copied, since the next step invalidates them.
            row[column].emplace(text, sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        // Even a failed open usually leaves a handle. Owning it before the check gets it closed,
        // and check() reads its message from it.
        database_.reset(opened);
        check(status);
        sqlite3_busy_timeout(opened, lockWaitMilliseconds);
        check(sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr));
    }

    Dialect dialect() const override { return Dialect::sqlite; }

    void begin() override {
        if (!isWriter_) check(sqlite3_exec(database_.get(), writerSetUp, nullptr, nullptr, nullptr));
        isWriter_ = true;
        Connection::begin();
    }

    Result run(const std::string& sql, const Parameters& parameters) override {
        // A statement that is not reset would keep its lock.
        const Owned<sqlite3_stmt, sqlite3_reset> statement(prepared(sql));
        bind(statement.get(), parameters);

        Result result;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
            result.rows.push_back(currentRow(statement.get()));
        }
        check(status);
        // Like MariaDB with CLIENT_FOUND_ROWS, this counts rows whose values stayed the same. A
        // query does not reset it, so it has meaning only after a write.
        result.matched = sqlite3_changes(database_.get());
        return result;
    }

private:
    void check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_DONE) return;
        const std::string message = fmt::format("SQLite: {}", sqlite3_errmsg(database_.get()));
        if (status == SQLITE_CONSTRAINT) throw DatabaseConflict(message);
        throw DatabaseError(message);
    }

    sqlite3_stmt* prepared(const std::string& sql) {
        if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
        // This ends every statement handed out before, so none may still be in use; run() is done
        // with its own before it returns.
        if (statements_.size() >= maxPreparedStatements) statements_.clear();

        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
        statements_[sql].reset(statement);
        return statement;
    }

    void bind(sqlite3_stmt* statement, const Parameters& parameters) const {
        // SQLite numbers parameters from 1.
        int position = 0;
        for (const auto& parameter : parameters) {
            ++position;
            if (const auto* text = std::get_if<std::string_view>(&parameter)) {
                // A null pointer would be bound as NULL.
                const char* bytes = text->empty() ? "" : text->data();
                // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so they must
                // last until run() has finished stepping.
                check(sqlite3_bind_text64(statement, position, bytes, text->size(), SQLITE_STATIC,
                                          SQLITE_UTF8));
            } else {
                check(sqlite3_bind_int64(statement, position, std::get<std::int64_t>(parameter)));
            }
        }
    }

    // Declared first and so closed last: sqlite3_close refuses while statements remain.
    Owned<sqlite3, sqlite3_close> database_;
    bool isWriter_ = false;
    std::unordered_map<std::string, Owned<sqlite3_stmt, sqlite3_finalize>> statements_;
};

}  // namespace

std::unique_ptr<Connection> connectToSqlite(const std::filesystem::path& file) {
    return std::make_unique<SqliteConnection>(file);
}

}  // namespace server
