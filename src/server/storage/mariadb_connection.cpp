/*
 * Runs SQL on MariaDB through prepared statements, and turns a database URL into the accounts of
 * the nodes to connect to. A statement's text is looked up in a cache or prepared, then bound to
 * its parameters and executed, and its rows are copied out as optional strings. Errors that a
 * statement reports end in fail(), which tells conflicts from the rest. With several nodes,
 * connecting starts at the one that last worked and goes round the list until a node accepts and
 * says that it can work.
 */
#include <fmt/core.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "server/owned.h"
#include "server/storage/connection.h"
#include "server/url.h"

namespace server {
namespace {

constexpr unsigned connectSeconds = 3;
// Longer than the 3 seconds that sessionSetUp lets a statement wait for a row lock, so that the
// server's own lock error arrives before the client gives up on the answer.
constexpr unsigned answerSeconds = 10;

// Reading what is committed takes no gap locks, on which two writers would deadlock.
constexpr const char* sessionSetUp =
    "SET SESSION tx_isolation = 'READ-COMMITTED', innodb_lock_wait_timeout = 3, time_zone = '+00:00', "
    "autocommit = 1, sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION'";

// Only the number: MariaDB's own messages quote the values at fault, such as a device id. A cluster answers
// a write that lost to another node's at the same rows as it would a deadlock, and when that happens while
// rows are being fetched, the number is on the connection rather than on the statement.
[[noreturn]] void fail(MYSQL_STMT* statement) {
    const unsigned ownNumber = mysql_stmt_errno(statement);
    const unsigned number = ownNumber != 0 ? ownNumber : mysql_errno(statement->mysql);
    const std::string message = fmt::format("MariaDB: error {}", number);
    // Any other number, a lock wait that ran out among them, becomes a plain DatabaseError.
    if (number == ER_DUP_ENTRY || number == ER_LOCK_DEADLOCK) throw DatabaseConflict(message);
    throw DatabaseError(message);
}

// Copies nothing: the bytes must stay in place until the statement has executed or the fetch is
// done. The cast lets one function serve parameters, which the library only reads, and result
// buffers, which it fills.
MYSQL_BIND textBinding(const char* bytes, std::size_t size) {
    MYSQL_BIND binding{};
    binding.buffer_type = MYSQL_TYPE_STRING;
    binding.buffer = const_cast<char*>(bytes);
    binding.buffer_length = size;
    return binding;
}

std::vector<MYSQL_BIND> bindingsOf(const Parameters& parameters) {
    std::vector<MYSQL_BIND> bindings;
    // By reference, because a number's binding keeps the address of the element itself. A copy
    // would be gone before the statement executes.
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // An empty view may have a null address; the literal gives it a real one, with length
            // 0.
            bindings.push_back(textBinding(text->empty() ? "" : text->data(), text->size()));
        } else {
            MYSQL_BIND& binding = bindings.emplace_back();
            binding.buffer_type = MYSQL_TYPE_LONGLONG;
            binding.buffer = const_cast<std::int64_t*>(&std::get<std::int64_t>(parameter));
        }
    }
    return bindings;
}

// Where a fetch puts one column. A value too long for it is fetched again, whole.
struct Cell {
    std::array<char, 128> bytes{};
    // The length of the whole value, even when only its first 128 bytes fitted.
    unsigned long length = 0;
    my_bool isNull = 0;
};

std::optional<std::string> valueOf(MYSQL_STMT* statement, unsigned column, const Cell& cell) {
    if (cell.isNull) return std::nullopt;
    // A value of 128 bytes is taken from the cell, and one of 129 is fetched again.
    if (cell.length <= cell.bytes.size()) return std::string(cell.bytes.data(), cell.length);

    std::string value(cell.length, '\0');
    // The string already has the value's full length, so one fetch from offset 0 fills it.
    MYSQL_BIND binding = textBinding(value.data(), value.size());
    if (mysql_stmt_fetch_column(statement, &binding, column, 0) != 0) fail(statement);
    return value;
}

protocol::Rows fetchRows(MYSQL_STMT* statement) {
    // The cells get their final number here. The bindings keep their addresses, so the vector must
    // not grow afterwards.
    std::vector<Cell> cells(mysql_stmt_field_count(statement));
    std::vector<MYSQL_BIND> bindings;
    for (Cell& cell : cells) {
        MYSQL_BIND& binding = bindings.emplace_back(textBinding(cell.bytes.data(), cell.bytes.size()));
        binding.length = &cell.length;
        binding.is_null = &cell.isNull;
    }
    if (mysql_stmt_bind_result(statement, bindings.data()) != 0) fail(statement);

    protocol::Rows rows;
    // Each fetch overwrites the same cells, so a row is copied out before the next. The rows are
    // not buffered in the client, and the connection can run nothing else until they have been
    // read to the end.
    for (int status = 0; (status = mysql_stmt_fetch(statement)) != MYSQL_NO_DATA;) {
        // Truncation is no failure here: it says that a value outgrew its cell, and valueOf() then
        // fetches it whole.
        if (status != 0 && status != MYSQL_DATA_TRUNCATED) fail(statement);
        protocol::Row& row = rows.emplace_back();
        for (unsigned column = 0; column < cells.size(); ++column) {
            row.push_back(valueOf(statement, column, cells[column]));
        }
    }
    return rows;
}

class MariaDbConnection : public Connection {
public:
    explicit MariaDbConnection(const MariaDbAccount& account) : link_(mysql_init(nullptr)) {
        if (!link_) throw std::bad_alloc();
        setOptions(account);
        // With CLIENT_FOUND_ROWS an UPDATE counts the rows that its WHERE found. Otherwise a row
        // that already held the new values would not count, and run() would report 0 for it.
        if (!mysql_real_connect(link_.get(), account.host.c_str(), account.user.c_str(),
                                account.password.c_str(), account.database.c_str(), account.port, nullptr,
                                CLIENT_FOUND_ROWS)) {
            throw DatabaseError(fmt::format("MariaDB: cannot connect, error {}", mysql_errno(link_.get())));
        }
    }

    Dialect dialect() const override { return Dialect::mariadb; }

    // A node of a cluster that is still joining it, or that has lost touch with most of the others, refuses
    // work. One that is not in a cluster always takes it.
    bool canTakeWork() {
        const Result ready =
            run("SELECT @@wsrep_on = 0 OR VARIABLE_VALUE = 'ON' FROM information_schema.GLOBAL_STATUS WHERE "
                "VARIABLE_NAME = 'WSREP_READY'",
                {});
        // No row means that the server has no such status, which counts as ready. The comparison
        // itself arrives as the text "1" or "0".
        return ready.rows.empty() || ready.rows.front().at(0) == "1";
    }

    Result run(const std::string& sql, const Parameters& parameters) override {
        MYSQL_STMT* statement = prepared(sql);
        std::vector<MYSQL_BIND> bindings = bindingsOf(parameters);
        if (!bindings.empty() && mysql_stmt_bind_param(statement, bindings.data()) != 0) fail(statement);
        if (mysql_stmt_execute(statement) != 0) fail(statement);

        // The number of columns tells a query from a write, so a SELECT that finds nothing still
        // takes this branch and gives empty rows.
        if (mysql_stmt_field_count(statement) > 0) return {.rows = fetchRows(statement)};
        return {.matched = static_cast<std::int64_t>(mysql_stmt_affected_rows(statement))};
    }

private:
    // Must run between mysql_init and mysql_real_connect, which is what applies the options.
    void setOptions(const MariaDbAccount& account) {
        const unsigned tcp = MYSQL_PROTOCOL_TCP;
        const unsigned off = 0;
        const my_bool on = 1;
        // The client library takes the host name localhost to mean a Unix socket. Over TCP the
        // account's port counts there too.
        mysql_options(link_.get(), MYSQL_OPT_PROTOCOL, &tcp);
        mysql_options(link_.get(), MYSQL_OPT_LOCAL_INFILE, &off);
        mysql_options(link_.get(), MYSQL_OPT_CONNECT_TIMEOUT, &connectSeconds);
        mysql_options(link_.get(), MYSQL_OPT_READ_TIMEOUT, &answerSeconds);
        mysql_options(link_.get(), MYSQL_OPT_WRITE_TIMEOUT, &answerSeconds);
        mysql_options(link_.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
        // Runs as part of connecting, so that no statement from run() meets a session without
        // these settings.
        mysql_options(link_.get(), MYSQL_INIT_COMMAND, sessionSetUp);
        // TLS is demanded, and the server's certificate checked, when the account names a CA file.
        // Without one the library's defaults stand.
        if (account.caFile.empty()) return;
        mysql_options(link_.get(), MYSQL_OPT_SSL_CA, account.caFile.c_str());
        mysql_options(link_.get(), MYSQL_OPT_SSL_ENFORCE, &on);
        mysql_options(link_.get(), MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
    }

    // The cache owns the statement that this returns. The pointer holds until a later call empties
    // the cache, so use it at once and do not keep it.
    MYSQL_STMT* prepared(const std::string& sql) {
        if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
        // Empties the whole cache rather than choosing an entry. This has to come before the new
        // statement is stored, or that one would be closed with the others.
        if (statements_.size() >= maxPreparedStatements) statements_.clear();

        Owned<MYSQL_STMT, mysql_stmt_close> statement(mysql_stmt_init(link_.get()));
        if (!statement) throw std::bad_alloc();
        if (mysql_stmt_prepare(statement.get(), sql.data(), sql.size()) != 0) fail(statement.get());
        // Stored only once it is prepared, so a text that failed is tried afresh the next time.
        return (statements_[sql] = std::move(statement)).get();
    }

    // Declared before the statements and therefore destroyed after them: they are closed while
    // their connection still exists.
    Owned<MYSQL, mysql_close> link_;
    std::unordered_map<std::string, Owned<MYSQL_STMT, mysql_stmt_close>> statements_;
};

}  // namespace

std::vector<MariaDbAccount> parseMariaDbUrl(const std::string& url) {
    const auto formError = [] {
        return std::invalid_argument(
            "the database URL must be mysql://USER@HOST[:PORT][,HOST[:PORT]...]/DATABASE");
    };
    // Each node is read as a URL of its own, so that an IPv6 address and a password are found as in any
    // other.
    const std::string scheme = "mysql://";
    // Without an '@', find() gives npos, and adding 1 wraps it to 0, which the check below looks
    // for.
    const std::size_t hostsStart = url.find('@') + 1;
    const std::size_t hostsEnd = url.find('/', hostsStart);
    if (!url.starts_with(scheme) || hostsStart == 0 || hostsEnd == std::string::npos) throw formError();
    // Holds the scheme and the '@' as well, just as `database` keeps its '/', so that the pieces
    // join into a URL again.
    const std::string user = url.substr(0, hostsStart);
    const std::string database = url.substr(hostsEnd);

    std::vector<MariaDbAccount> nodes;
    // Going on while start equals hostsEnd makes the empty host in "a,/game" be read and refused
    // rather than passed over.
    for (std::size_t start = hostsStart; start <= hostsEnd;) {
        // A comma in the database name lies past hostsEnd, and the minimum keeps it from splitting
        // anything.
        const std::size_t end = std::min(url.find(',', start), hostsEnd);
        const Url parts = parseUrl(user + url.substr(start, end - start) + database);
        // The path includes its slash, so fewer than 2 characters means no database name.
        if (parts.scheme != "mysql" || parts.user.empty() || parts.host.empty() || parts.path.size() < 2) {
            throw formError();
        }
        MariaDbAccount& node = nodes.emplace_back(
            MariaDbAccount{.host = parts.host, .user = parts.user, .database = parts.path.substr(1)});
        if (parts.port) node.port = *parts.port;
        start = end + 1;
    }
    return nodes;
}

std::unique_ptr<Connection> connectToMariaDb(const MariaDbAccount& account) {
    return std::make_unique<MariaDbConnection>(account);
}

MariaDbNodes::MariaDbNodes(std::vector<MariaDbAccount> nodes) : nodes_(std::move(nodes)) {
    // connect() relies on this: it takes a remainder by the number of nodes, and at its end throws
    // the error that a tried node left.
    if (nodes_.empty()) throw std::invalid_argument("a cluster needs a node");
}

std::unique_ptr<Connection> MariaDbNodes::connect() {
    const std::size_t first = lastWorking_;
    std::optional<DatabaseError> failure;
    for (std::size_t tried = 0; tried < nodes_.size(); ++tried) {
        // With 3 nodes of which number 1 worked last, the order is 1, 2, 0. A node that is down is
        // thus not waited for at each new connection.
        const std::size_t node = (first + tried) % nodes_.size();
        try {
            auto connection = std::make_unique<MariaDbConnection>(nodes_[node]);
            // A lone node is not asked, since there is no other to turn to.
            if (nodes_.size() > 1 && !connection->canTakeWork()) {
                throw DatabaseError("MariaDB: a node of the cluster is not ready for work");
            }
            lastWorking_ = node;
            return connection;
        } catch (const DatabaseError& error) {
            // Only the last node's error is kept, for the case that none works.
            failure = error;
        }
    }
    throw *failure;
}

}  // namespace server
