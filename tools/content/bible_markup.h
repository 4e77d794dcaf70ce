// Reads the marked-up export of a packaged Bible: a line "$$$John 3:16", then that verse in XML.
#pragma once

#include <string>
#include <string_view>

#include "game/state/list.h"

namespace content {

// One clean line: no footnotes, headings, psalm titles, speakers' names or pilcrows.
std::string plainVerse(std::string_view markup);

// The contents of the 66 book files. The apocrypha, and verses without a text, are left out.
game::List<std::string> bookFilesOf(std::string_view exported);

}  // namespace content
