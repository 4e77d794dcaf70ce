/*
 * Holds the names of the books and derives their file names and paths from them. bookFilenames is
 * computed from bookNames at program start, and such constants are set up in the order of their
 * definitions, so bookNames has to stay above it.
 */
#include "game/state/books.h"

#include <fmt/core.h>

namespace game {
namespace {

List<std::string> namesWithoutBlanks() {
    List<std::string> filenames;
    // Stops before position 67, "Contents", which therefore has a name but no file name.
    for (int book = 1; book <= bookCount; ++book) {
        // Works on a copy, so the shown name keeps its blanks: "1 Samuel" stays in bookNames and
        // "1Samuel" goes into the result.
        std::string name = BookTables::bookNames[book];
        std::erase(name, ' ');
        filenames.add(name);
    }
    return filenames;
}

}  // namespace

// clang-format off
const List<std::string> BookTables::bookNames{
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra", "Nehemiah", "Esther", "Job",
    "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon", "Isaiah", "Jeremiah", "Lamentations",
    "Ezekiel", "Daniel", "Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk",
    "Zephaniah", "Haggai", "Zechariah", "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans",
    "1 Corinthians", "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians",
    "1 Thessalonians", "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James",
    "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation", "Contents",
};
// clang-format on

const List<std::string> BookTables::bookFilenames = namesWithoutBlanks();

// The translation appears twice in the path: "X" and book 9 give
// "bibles/ENG_X/09-1Samuel.ENG_X.txt". A book outside 1 to 66 throws from the list's bounds check.
std::string bibleBookFile(const std::string& translation, int book) {
    return fmt::format("bibles/ENG_{0}/{1:02}-{2}.ENG_{0}.txt", translation, book,
                       BookTables::bookFilenames[book]);
}

}  // namespace game
