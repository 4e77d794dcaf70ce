// The game's statements with made-up values, written out apart from the server's own list of them.
#pragma once

#include <string>
#include <vector>

#include "protocol/statement.h"

namespace support::sample {

struct ModuleProgress {
    int module = 1;
    int level = 1;
    double accuracy = 50;
};

// What of a saved record decides the ranking.
struct Record {
    long score = 10;
    bool registered = true;
    std::vector<ModuleProgress> modules = {{}};  // those in which the player has answered
    std::size_t size = 0;                        // further fields bring its JSON text to about this length
};

std::string jsonOf(const Record& record);

protocol::Statement findBy(const std::string& column, const std::string& text);
protocol::Statement createRecord(const std::string& deviceId);
protocol::Statement wholeRecord(const std::string& id, const Record& record);
protocol::Statement registration(const std::string& id, const std::string& authType,
                                 const std::string& email);
protocol::Statement resendValidation(const std::string& id);
protocol::Statement deleteAccount(const std::string& id, const std::string& gameCenterId);

// One for each report table.
std::vector<protocol::Statement> reports(const std::string& id, const std::string& deviceId);
// Every update of a player's row, with and without its optional columns.
std::vector<protocol::Statement> updates(const std::string& id, const std::string& deviceId);
// Every read of a player's row by its server id.
std::vector<protocol::Statement> reads(const std::string& id);

// The statement with that column added, or written otherwise.
protocol::Statement with(protocol::Statement statement, const std::string& column, protocol::Value value);

}  // namespace support::sample
