// A MariaDB server of one's own, on a free loopback port with its data in a temporary folder. It takes a
// few seconds to set up, so tests share one and take a database each.
#pragma once

#include <memory>

#include "server/storage/connection.h"
#include "support/child_process.h"

namespace support {

// A loopback port that nothing listens on, for a program that cannot be told to pick one itself.
unsigned freePort();
std::string mariaDbServerProgram();

class MariaDbProcess {
public:
    // The options join its command line.
    explicit MariaDbProcess(std::vector<std::string> options = {});

    // An account for a new, empty database.
    server::MariaDbAccount newDatabase();

    void kill() { process_->stop(SIGKILL); }
    // After kill(): again with the same data and on the same port.
    void start();

private:
    std::vector<std::string> commandFor(const std::string& program) const;

    WorkFolder folder_;
    std::vector<std::string> options_;
    server::MariaDbAccount account_;
    int databaseCount_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace support
