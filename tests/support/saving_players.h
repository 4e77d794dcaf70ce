// Players who save their whole records with ever higher scores, each over a TLS connection of its own, as
// fast as the servers answer. It keeps what was confirmed, to find later whether a database lost any of it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/server_process.h"

namespace support {

class SavingPlayers {
public:
    struct Options {
        int connections = 64;
        // When there are any, every fourth save of each connection goes to one of these players, whom all
        // connections share: two servers then write the same rows at once.
        int sharedPlayers = 0;
        std::size_t recordBytes = 4000;
    };

    // The connections take turns at the servers. Throws when a player cannot be created.
    SavingPlayers(const std::vector<const ServerProcess*>& servers, Options options);
    ~SavingPlayers();

    struct Save {
        double startSeconds;  // since the start of the run
        double milliseconds;
        bool confirmed;
    };

    // Returns after `time`. `meanwhile` runs on this thread while they save, from the middle of the time.
    void run(std::chrono::seconds time, const std::function<void()>& meanwhile = {});

    const std::vector<Save>& saves() const { return saves_; }

    // The players of one connection each whose score in the database is below the last one confirmed.
    // Throws when a score there is one that was never sent.
    int lostSaves(server::Connection& database) const;

private:
    struct Player;
    std::vector<const ServerProcess*> servers_;
    Options options_;
    std::vector<std::unique_ptr<Player>> players_;  // one for each connection
    std::vector<std::string> shared_;
    std::vector<Save> saves_;
};

}  // namespace support
