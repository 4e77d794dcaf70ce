/*
 * Starts the server program as a child process, learns its address from its log, and gives tests a
 * way to its mails and its database. Both constructors end in start(), which can be called again
 * after stop() because the options, the folder and the address are kept. The database calls do not
 * go through the server: each opens a connection of its own to the same SQLite file or MariaDB
 * nodes.
 */
#include "support/server_process.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "server/files.h"

namespace support {
namespace {

// Without a line end it gives all the rest, as substr() cuts an overlong count. A `from` past the
// end of the text throws std::out_of_range.
std::string restOfLine(const std::string& text, std::size_t from) {
    return text.substr(from, text.find_first_of("\r\n", from) - from);
}

}  // namespace

// No account becomes an empty list, which stands for SQLite from here on.
ServerProcess::ServerProcess(std::vector<std::string> options, std::optional<server::MariaDbAccount> mariaDb)
    : ServerProcess(std::move(options),
                    mariaDb ? std::vector{*mariaDb} : std::vector<server::MariaDbAccount>{}) {}

ServerProcess::ServerProcess(std::vector<std::string> options,
                             std::vector<server::MariaDbAccount> mariaDbNodes)
    : options_(std::move(options)), mariaDb_(std::move(mariaDbNodes)) {
    // Every test calls from this machine, and many make more rows than one household would.
    if (std::ranges::find(options_, "--new-rows-per-hour") == options_.end())
        options_.insert(options_.end(), {"--new-rows-per-hour", "1000000"});
    if (!mariaDb_.empty()) {
        std::vector<std::string> nodes;
        for (const server::MariaDbAccount& node : mariaDb_)
            nodes.push_back(fmt::format("{}:{}", node.host, node.port));
        const std::string url = fmt::format("mysql://{}@{}/{}", mariaDb_.front().user, fmt::join(nodes, ","),
                                            mariaDb_.front().database);
        // The password goes into a file, as a command line can be read by other users of the
        // machine.
        const std::filesystem::path passwordFile = dataFolder() / "password";
        server::writePrivateFile(passwordFile, mariaDb_.front().password + "\n");
        options_.insert(options_.end(), {"--database", url, "--database-password-file", passwordFile});
    }
    start();
}

// The first time, port 0 lets the system choose a free port. The address read from the log then
// replaces it, so a later start asks for that same port again.
void ServerProcess::start() {
    std::vector<std::string> command = {
        SARELUNE_SERVER_PROGRAM, "--data", dataFolder(), "--listen", address_, "--settings",
        SARELUNE_SETTINGS_FILE};
    command.insert(command.end(), options_.begin(), options_.end());
    process_ = std::make_unique<ChildProcess>(command, dataFolder() / "log");

    const std::string ready = "listening on ";
    process_->awaitLog(ready);
    address_ = restOfLine(log(), log().find(ready) + ready.size());
}

// Loaded at the first call and then shared. C++ makes this initialisation happen once even when
// several threads come at the same time.
const server::Settings& ServerProcess::settings() {
    static const server::Settings settings = server::loadSettings(SARELUNE_SETTINGS_FILE);
    return settings;
}

std::vector<std::string> ServerProcess::mails() const {
    // A mail's file name begins with the time.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(mailFolder()), {});
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".eml") texts.push_back(server::readFile(file));
    }
    return texts;
}

// A mail without a link makes substr() throw.
std::string ServerProcess::linkIn(const std::string& mail) { return restOfLine(mail, mail.find("https://")); }

protocol::Rows ServerProcess::sql(const std::string& statement, const server::Parameters& parameters) const {
    return connectToDatabase()->run(statement, parameters).rows;
}

// Only the first column of the first row counts. A stored text "NULL" looks the same as a null
// here.
std::string ServerProcess::value(const std::string& statement, const server::Parameters& parameters) const {
    const protocol::Rows rows = sql(statement, parameters);
    return rows.empty() ? "no row" : rows.front().at(0).value_or("NULL");
}

std::unique_ptr<server::Connection> ServerProcess::connectToDatabase() const {
    return mariaDb_.empty() ? server::connectToSqlite(dataFolder() / "sarelune.db")
                            : server::MariaDbNodes(mariaDb_).connect();
}

}  // namespace support
