// The books of the Bible, and the files that hold their texts.
#pragma once

#include <string>

#include "game/state/list.h"

namespace game {

inline constexpr int bookCount = 66;
inline constexpr int oldTestamentBookCount = 39;
inline constexpr int contentsBook = 67;  // the table of contents, which has no file

struct BookTables {
    static const List<std::string> bookNames;
    static const List<std::string> bookFilenames;
};

// Within the resource folder.
std::string bibleBookFile(const std::string& translation, int book);

}  // namespace game
