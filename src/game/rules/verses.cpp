/*
 * Turns typed verse references into number ranges, looks the verses up in a book held as one
 * string, and builds the lines to show or share. parseVerseReference gives the range, and
 * verseLines picks one of two paths from it: a range with an end chapter goes to
 * linesAcrossChapters, any other is walked verse by verse. Both paths call findVerse, which
 * searches the book from its start each time, so no position is kept between calls.
 */
#include "game/rules/verses.h"

#include <fmt/core.h>

#include "game/state/books.h"
#include "game/state/text.h"

namespace game {
namespace {

// No chapter or verse has four digits, and such a range would be a wall of error lines.
std::optional<int> readNumber(const std::string& text) {
    return isDigits(text) && text.size() <= 3 ? toWholeNumber(text) : std::nullopt;
}

std::optional<std::pair<int, int>> readChapterAndVerse(const std::string& text) {
    const auto parts = split(text, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto chapter = readNumber(parts[0]);
    const auto verse = readNumber(parts[1]);
    if (!chapter || !verse) return std::nullopt;
    return std::pair(*chapter, *verse);
}

std::string verseLine(int verse, const std::string& text) { return fmt::format("{}  {}", verse, text); }

// Before the last chapter the inner loop has no upper bound and stops at the first verse that
// findVerse lacks. For 3:35-4:2 it reads from 3:35 until chapter 3 runs out, then 4:1 and 4:2. An
// end before the start gives an empty list.
List<std::string> linesAcrossChapters(std::string_view book, const VerseReference& reference,
                                      int endChapter) {
    List<std::string> lines;
    for (int chapter = reference.chapter; chapter <= endChapter; ++chapter) {
        int verse = chapter == reference.chapter ? reference.verse : 1;
        for (; chapter < endChapter || verse <= reference.endVerse; ++verse) {
            const auto text = findVerse(book, chapter, verse);
            if (!text) break;
            lines.add(verseLine(verse, *text));
        }
    }
    return lines;
}

}  // namespace

std::optional<VerseReference> parseVerseReference(std::string_view text) {
    const auto ends = split(trimBlanks(text), '-');
    const auto start = readChapterAndVerse(ends.front());
    if (!start || ends.size() > 2) return std::nullopt;

    const auto [chapter, verse] = *start;
    // A single verse is a range that ends at itself, so verseLines needs no case of its own for
    // it.
    if (ends.size() == 1) return VerseReference{chapter, verse, std::nullopt, verse};
    // After the dash, a plain number is a verse of the same chapter: "3:16-18" gives chapter 3,
    // verse 16 and endVerse 18. Only "4:2" and the like set endChapter, which is what selects the
    // path in verseLines.
    if (const auto endVerse = readNumber(ends[1]))
        return VerseReference{chapter, verse, std::nullopt, *endVerse};
    if (const auto end = readChapterAndVerse(ends[1]))
        return VerseReference{chapter, verse, end->first, end->second};
    return std::nullopt;
}

std::optional<std::string> findVerse(std::string_view book, int chapter, int verse) {
    // Doubled braces print as single ones, so 3 and 16 give "{3:16}". The closing brace keeps a
    // search for 3:1 from stopping at 3:16.
    const std::string marker = fmt::format("{{{}:{}}}", chapter, verse);
    const std::size_t at = book.find(marker);
    if (at == book.npos) return std::nullopt;

    std::string_view text = book.substr(at + marker.size());
    // The text runs to the next marker. After the last verse find gives npos, and substr then
    // takes the rest of the book.
    text = text.substr(0, text.find('{'));
    // Drops one line end at most, and a text that is nothing but a line end keeps it.
    if (text.size() > 1 && text.ends_with('\n')) text.remove_suffix(1);
    return std::string(text);
}

List<std::string> verseLines(std::string_view book, const std::string& fileName,
                             const VerseReference& reference) {
    if (reference.endChapter) return linesAcrossChapters(book, reference, *reference.endChapter);

    List<std::string> lines;
    for (int verse = reference.verse; verse <= reference.endVerse; ++verse) {
        const std::string error =
            fmt::format("ERROR filename:{}, chapter:{}, verse:{}", fileName, reference.chapter, verse);
        lines.add(verseLine(verse, findVerse(book, reference.chapter, verse).value_or(error)));
    }
    return lines;
}

List<std::string> contentsTable() {
    List<std::string> lines{"#  OT NT Bible Book"};
    for (int book = 1; book <= bookCount; ++book) {
        const std::string& name = BookTables::bookNames[book];
        // Both forms put the name at the same column: "01 01    Genesis" and "40   01  Matthew".
        // The second number counts within the testament, so book 40 becomes 40 - 39 = 1.
        lines.add(book <= oldTestamentBookCount
                      ? fmt::format("{0:02} {0:02}    {1}", book, name)
                      : fmt::format("{:02}   {:02}  {}", book, book - oldTestamentBookCount, name));
    }
    return lines;
}

std::string verseShareText(const std::string& reference, const List<std::string>& lines) {
    constexpr std::size_t mostBytes = 425;
    const std::string ellipsis = "...";

    std::string text = reference + " - ";
    for (int line = 1; line <= lines.size(); ++line) text += (line > 1 ? "\n" : "") + lines[line];
    // The limit counts bytes, not characters. A longer text is cut with 425 - 3 = 422 as the
    // length, which leaves room for the dots.
    return text.size() > mostBytes ? cutAtCharacter(text, mostBytes - ellipsis.size()) + ellipsis : text;
}

}  // namespace game
