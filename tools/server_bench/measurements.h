// What the benchmark measures. Each gives its figures as JSON, and throws when a request fails.
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/server_process.h"

namespace bench {

using Figures = nlohmann::ordered_json;

// The yardstick: SQLite alone, committing one update of a whole record's size at a time, just as durably.
Figures bareSqliteCommits(std::chrono::seconds time);

// Whole-record updates with changing scores over 64 TLS connections, shared among the servers.
Figures wholeRecordUpdates(const std::vector<const support::ServerProcess*>& servers, int players,
                           std::chrono::seconds time);

// Ranking windows of random players, one request after another. The two servers are asked in turn, so that
// a change in the machine's load falls on both alike.
Figures rankingWindows(const support::ServerProcess& few, int fewPlayers, const support::ServerProcess& many,
                       int manyPlayers, std::chrono::seconds time);

// A new player takes the lead through one server. How long until the other shows that, and until it has
// moved a player in the middle of the ranking down by one.
Figures newScore(const support::ServerProcess& written, const support::ServerProcess& read);

double peakResidentMegabytes(const support::ServerProcess& server);

}  // namespace bench
