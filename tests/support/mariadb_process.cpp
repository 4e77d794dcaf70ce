/*
 * Runs one MariaDB server for tests. The constructor installs the data folder, writes the account
 * file, picks a port and starts the server. Folder, port and password stay in members, so `start`
 * can bring the same server back after `kill`.
 */
#include "support/mariadb_process.h"

#include <fmt/core.h>
#include <unistd.h>

#include "server/files.h"
#include "server/https_server.h"
#include "server/secrets.h"

namespace support {

unsigned freePort() {
    // Port 0 lets the system choose. After the close nothing holds the port, so the caller should
    // use it soon.
    const server::Listener listener = server::listenOn("127.0.0.1", 0);
    close(listener.socket);
    return listener.port;
}

// Debian keeps it where a normal user's PATH does not look.
std::string mariaDbServerProgram() {
    return std::filesystem::exists("/usr/sbin/mariadbd") ? "/usr/sbin/mariadbd" : "mariadbd";
}

MariaDbProcess::MariaDbProcess(std::vector<std::string> options)
    : options_(std::move(options)),
      account_{.host = "127.0.0.1", .user = "sarelune", .password = server::newToken()} {
    std::vector<std::string> install = commandFor("mariadb-install-db");
    install.insert(install.end(), {"--skip-test-db", "--skip-name-resolve"});
    ChildProcess installer(install, folder_.path() / "log");
    if (installer.wait() != 0) throw std::runtime_error("cannot set up MariaDB:\n" + installer.log());

    // The server runs this file at every start. GRANT with a password makes the user when it is
    // missing and otherwise sets the same password again, so a restart does no harm.
    server::writePrivateFile(folder_.path() / "account.sql",
                             fmt::format("GRANT ALL ON *.* TO {}@'{}' IDENTIFIED BY '{}';\n", account_.user,
                                         account_.host, account_.password));
    account_.port = freePort();
    start();
}

// The installer and the server share these options, so both work on the same data folder.
// `--no-defaults` counts only as the first option.
std::vector<std::string> MariaDbProcess::commandFor(const std::string& program) const {
    const std::string folder = folder_.path();
    // Servers that share a folder for temporary tables remove each other's.
    std::vector<std::string> command = {program, "--no-defaults", "--datadir=" + folder + "/data",
                                        "--tmpdir=" + folder};
    // The server refuses to run as root unless it is told to by name.
    if (geteuid() == 0) command.emplace_back("--user=root");
    return command;
}

void MariaDbProcess::start() {
    const std::string folder = folder_.path();
    std::vector<std::string> command = commandFor(mariaDbServerProgram());
    command.insert(command.end(), {"--bind-address=" + account_.host, fmt::format("--port={}", account_.port),
                                   "--skip-name-resolve", "--socket=" + folder + "/socket",
                                   "--init-file=" + folder + "/account.sql"});
    command.insert(command.end(), options_.begin(), options_.end());
    // The new process starts before the assignment destroys the old one, so an earlier server must
    // already have ended, or the two would meet on one port and data folder.
    process_ = std::make_unique<ChildProcess>(command, folder_.path() / "log");
    process_->awaitLog("ready for connections");
}

server::MariaDbAccount MariaDbProcess::newDatabase() {
    server::MariaDbAccount account = account_;
    account.database = fmt::format("game{}", ++databaseCount_);
    // Connects with `account_`, which names no database, since the new one does not exist yet.
    server::connectToMariaDb(account_)->run("CREATE DATABASE " + account.database);
    return account;
}

}  // namespace support
