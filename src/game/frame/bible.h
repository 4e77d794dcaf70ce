// The Bible texts that ship with the game.
#pragma once

#include <string>

#include "game/state/list.h"

namespace game {

// "KJV" or "NASB" as the player chose; but the NASB is under copyright, and unless a licensed copy is among
// the resources the World English Bible serves in its place, under its own name: "WEB".
std::string translationInUse();

// A line for each verse, or the table of contents for book 67. A reference or a book that cannot be read
// gives one line that says so.
List<std::string> loadAndGetBibleVerses(int bookNumber, const std::string& reference);

// The intro's two verses, and where they stand.
std::string gameVerse();
std::string gameVerseReference();

}  // namespace game
