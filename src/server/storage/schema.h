// The server's tables, which it creates itself. Whatever the game reports is kept as the text that it
// sent, because the game expects the same text back and writes an empty one where a number is unknown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/connection.h"

namespace server {

// The longest text in an indexed column: `deviceID`, `iOSplayerID` and `DB_id`.
inline constexpr std::size_t maxKeyLength = 190;
bool isKeyColumn(std::string_view name);

// The longest name or place that a ranking shows, in characters.
inline constexpr int maxShownLength = 100;

// Each report names its player by `deviceID`; some do by `DB_id` as well.
struct ReportTable {
    std::string name;
    std::vector<std::string_view> columns;

    bool hasServerId() const;
};
const std::vector<ReportTable>& reportTables();

// The columns of `players` that the game may see.
const std::vector<std::string>& playerColumns();

// Brings the database up to this program's version. Several servers may do so at once, and one that was
// interrupted may do it again. Throws when the database was made by a newer program.
void upgradeSchema(Connection& connection);

}  // namespace server
