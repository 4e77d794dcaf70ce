// Verse references, and finding their verses in a book file, where "{3:16}" stands before each verse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/state/list.h"

namespace game {

// "3:16", "3:16-18" or "3:35-4:2".
struct VerseReference {
    int chapter = 0;
    int verse = 0;
    std::optional<int> endChapter;  // in the third form only
    int endVerse = 0;
};

std::optional<VerseReference> parseVerseReference(std::string_view text);

std::optional<std::string> findVerse(std::string_view book, int chapter, int verse);

// A line for each verse: its number, two blanks and its text. A verse that the book lacks gives an error line
// that names the file, except in the third form, where it ends its chapter.
List<std::string> verseLines(std::string_view book, const std::string& fileName,
                             const VerseReference& reference);

// A heading and a line for each book, for a fixed-width font.
List<std::string> contentsTable();

// The reference and its lines, cut to the length that the social network takes.
std::string verseShareText(const std::string& reference, const List<std::string>& lines);

}  // namespace game
