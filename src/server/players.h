// The players' rows and their reports. Each function takes a statement that admit() has passed and runs the
// server's own SQL for it: the column names have been checked against the list, and the values are bound.
#pragma once

#include <string>
#include <string_view>

#include "protocol/statement.h"
#include "server/secrets.h"
#include "server/storage/connection.h"

namespace server {

// The text that a statement writes to a column, or compares it with. Empty when it does neither.
std::string_view writtenTo(const protocol::Statement& statement, std::string_view column);
std::string_view comparedWith(const protocol::Statement& statement, std::string_view column);

// The player whose server id is in the statement's condition.
PlayerId playerOf(const protocol::Statement& statement);

// The header row, and the player's row if there is one. An empty or "none" id finds nobody, nor does a Game
// Center id "0".
protocol::Rows readPlayer(Connection& connection, const protocol::Statement& statement);

// The reports of each kind that a player's row may have from one day. A session needs a start of the game,
// a trade of lives costs gold, and the other reports come a few times in a game.
inline constexpr int maxReportsPerDay = 100;

// What an address counts as, in the limit of new rows: the caller's address, or for IPv6 its first 64 bits,
// which one host may own whole.
std::string addressKey(const std::string& callerAddress);

// Does nothing for a device that has a row already, or that has no id by which to find one. False, with
// nothing written, when the address already made `rowsPerHour` rows within the hour.
bool createPlayer(Connection& connection, const protocol::Statement& statement, const std::string& addressKey,
                  int rowsPerHour);

// False when no row matched. A device id that is another player's, or is none, is left out of the update.
bool updatePlayer(Connection& connection, const protocol::Statement& statement);

// Removes the row and the player's reports. False when no row matched.
bool deletePlayer(Connection& connection, const protocol::Statement& statement);

// False, with nothing written, for a device that has no row, or that sent `maxReportsPerDay` reports of the
// kind today.
bool addReport(Connection& connection, const protocol::Statement& statement);

}  // namespace server
