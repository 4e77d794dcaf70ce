// The real sarelune-server, running on a free loopback port with its data in a temporary folder.
//
//   support::ServerProcess server;
//   ... start the game with --server server.address() --ca server.certificate() ...
//   server.sql("UPDATE players SET giftGold = ? WHERE id = ?", {"10", G.DB_id});
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/settings.h"
#include "server/storage/connection.h"
#include "support/child_process.h"

namespace support {

class ServerProcess {
public:
    // Returns when the server is ready, and throws with its log when it does not start. The options join
    // its command line; unless they say otherwise, an address may make any number of new rows. Without a
    // MariaDB account it uses SQLite.
    explicit ServerProcess(std::vector<std::string> options = {},
                           std::optional<server::MariaDbAccount> mariaDb = std::nullopt);
    // On the nodes of a MariaDB cluster, to be tried in this order.
    ServerProcess(std::vector<std::string> options, std::vector<server::MariaDbAccount> mariaDbNodes);

    const std::string& address() const { return address_; }  // HOST:PORT
    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    std::filesystem::path certificate() const { return dataFolder() / "cert.pem"; }
    std::filesystem::path mailFolder() const { return dataFolder() / "mail"; }
    static const server::Settings& settings();

    // The text of each mail sent so far, oldest first. A mail is there once its request has been answered.
    std::vector<std::string> mails() const;
    // The link in a mail's text.
    static std::string linkIn(const std::string& mail);

    // Runs one statement on the server's database, as an operator would. The rows have no header.
    protocol::Rows sql(const std::string& statement, const server::Parameters& parameters = {}) const;
    // The first value of the first row; "NULL" for a null, and "no row" when there is none.
    std::string value(const std::string& statement, const server::Parameters& parameters = {}) const;
    std::unique_ptr<server::Connection> connectToDatabase() const;

    // Gives the exit code.
    int stop(int signal = SIGTERM) { return process_->stop(signal); }
    // After stop(): again with the same data and at the same address.
    void start();

    pid_t id() const { return process_->id(); }
    std::string log() const { return process_->log(); }

private:
    WorkFolder folder_;
    std::vector<std::string> options_;
    std::vector<server::MariaDbAccount> mariaDb_;  // empty on SQLite
    std::string address_ = "127.0.0.1:0";
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace support
