// The groups of columns that several commands write, with their values from the saved record.
#pragma once

#include "game/online/web.h"

namespace game::commands {

using protocol::constant;
using protocol::currentDate;
using protocol::currentTime;
using protocol::literal;

Columns lastPlayedColumns();
// The device, and the game's version.
Columns deviceColumns();
// How the player connected, the names and the address.
Columns accountColumns();

// The server's date is the one that counts, so the record learns it from the row.
bool firstPlayedDateIsKnown();
// None once it is known.
Columns firstPlayedColumns();
void learnFirstPlayedDate(const Reply& reply);

}  // namespace game::commands
