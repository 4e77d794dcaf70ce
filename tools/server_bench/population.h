// Made-up players, written straight into a server's database because a million requests would take too long.
// Each has a record of the usual size and is ranked in the main module and in one other.
#pragma once

#include <cstddef>
#include <string>

#include "server/storage/connection.h"
#include "support/sample_statements.h"

namespace bench {

inline constexpr std::size_t recordBytes = 4000;

// Players are counted from 0. Neither the id nor the record follows from a neighbour's.
std::string idOf(int player);
support::sample::Record recordOf(int player);

void addPlayers(server::Connection& database, int count);

}  // namespace bench
