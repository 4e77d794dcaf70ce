// The players' rows and their reports. Each function takes a statement that admit() has passed and runs the
// server's own SQL for it: the column names have been checked against the list, and the values are bound.
#pragma once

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

// Does nothing for a device that has a row already, or that has no id by which to find one.
void createPlayer(Connection& connection, const protocol::Statement& statement);

// False when no row matched. A device id that is another player's, or is none, is left out of the update.
bool updatePlayer(Connection& connection, const protocol::Statement& statement);

// Removes the row and the player's reports. False when no row matched.
bool deletePlayer(Connection& connection, const protocol::Statement& statement);

void addReport(Connection& connection, const protocol::Statement& statement);

}  // namespace server
