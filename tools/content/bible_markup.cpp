/*
 * Turns the export of a Bible into one text per book, with a line such as "{3:16}For God so loved"
 * for each verse kept. bookFilesOf cuts the export at its marks and hands each key and its markup
 * to addVerse. That finds the book and the verse, has plainVerse strip the tags and tidy the
 * blanks, mends words known to be split, and appends the line. Books are counted from 1, and
 * verses keep the order of the export.
 */
#include "bible_markup.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "game/rules/verses.h"
#include "game/state/books.h"
#include "game/state/text.h"

namespace content {
namespace {

// These stand within the run of words. Any other tag parts two words, even where no blank stands beside it.
const game::List<std::string> inlineTags{"w", "transChange", "divineName", "seg", "name", "foreign", "q"};
const game::List<std::string> tagsWithoutScripture{"note", "title", "speaker"};

// The King James package breaks these words in two, where it ties each half to a Greek word of its own.
const std::multimap<std::string, std::string> brokenWords{{"Matthew 11:6", "who soever"},
                                                          {"Matthew 11:20", "where in"},
                                                          {"Matthew 11:27", "whom soever"},
                                                          {"Matthew 12:4", "shew bread"},
                                                          {"Matthew 12:32", "who soever"},
                                                          {"Matthew 12:50", "who soever"},
                                                          {"Matthew 25:6", "mid night"},
                                                          {"Mark 10:15", "there in"},
                                                          {"Acts 7:49", "foot stool"},
                                                          {"Philippians 1:18", "there in"},
                                                          {"Philippians 3:16", "where to"},
                                                          {"Philippians 4:10", "where in"},
                                                          {"Colossians 2:7", "there in"},
                                                          {"Colossians 2:12", "where in"},
                                                          {"Colossians 3:17", "what soever"},
                                                          {"Colossians 3:23", "what soever"},
                                                          {"1 Thessalonians 2:6", "burden some"},
                                                          {"1 Timothy 2:7", "Where unto"},
                                                          {"1 Timothy 6:4", "where of"},
                                                          {"1 Timothy 6:7", "no thing"},
                                                          {"1 Timothy 6:12", "where unto"},
                                                          {"2 Timothy 1:11", "Where unto"},
                                                          {"2 Timothy 2:9", "Where in"},
                                                          {"Hebrews 4:6", "there in"},
                                                          {"Hebrews 4:16", "bold ly"},
                                                          {"Hebrews 5:3", "here of"},
                                                          {"Hebrews 6:17", "Where in"},
                                                          {"Hebrews 9:2", "where in"},
                                                          {"Hebrews 9:4", "where in"},
                                                          {"Hebrews 10:29", "where with"},
                                                          {"Hebrews 12:11", "there by"},
                                                          {"Hebrews 12:15", "there by"},
                                                          {"Hebrews 13:2", "there by"},
                                                          {"Hebrews 13:10", "where of"}};

// Takes out the blank between the halves wherever they stand in the verse: in "who soever" it is
// the character at 3, which leaves "whosoever". The text must have been tidied first, since the
// halves are sought with exactly one blank between them. In verses that are not listed the same
// two words stay apart.
std::string mendBrokenWords(std::string text, const std::string& verse) {
    const auto [first, last] = brokenWords.equal_range(verse);
    for (auto broken = first; broken != last; ++broken) {
        const std::string& halves = broken->second;
        for (auto at = text.find(halves); at != text.npos; at = text.find(halves))
            text.erase(at + halves.find(' '), 1);
    }
    return text;
}

// Compares whole strings because the curly quotes and the dash take several bytes each in UTF-8.
bool startsWithClosingPunctuation(std::string_view text) {
    for (const std::string_view mark : {",", ".", ";", ":", "?", "!", ")", "]", "’", "”", "—"}) {
        if (text.starts_with(mark)) return true;
    }
    return false;
}

// Rebuilds the line word by word with single blanks, so runs of blanks left by removed tags
// collapse, and "wept ." becomes "wept.".
std::string tidy(std::string_view text) {
    std::string line;
    for (const std::string& word : game::split(text, ' ')) {
        // "\nd" is a typesetter's mark that one package has left in.
        if (word.empty() || word == "¶" || word == "\\nd") continue;
        const bool joins = line.empty() || startsWithClosingPunctuation(word) || line.ends_with("—");
        line += joins ? word : " " + word;
    }
    return line;
}

// Changes a leading Roman numeral to the digit used in the game's names, as "II Kings" to "2
// Kings". The blank in each prefix keeps "I " from matching "III John". The result is empty for a
// book the game does not have.
std::optional<int> bookNumber(std::string name) {
    for (const auto& [roman, arabic] : {std::pair("I ", "1 "), {"II ", "2 "}, {"III ", "3 "}}) {
        if (name.starts_with(roman)) name = arabic + name.substr(std::string_view(roman).size());
    }
    return game::BookTables::bookNames.positionOf(name == "Revelation of John" ? "Revelation" : name);
}

void addVerse(game::List<std::string>& books, std::string_view key, std::string_view markup) {
    // The last blank parts the key, so that "Song of Solomon 2:1" keeps its whole name.
    const std::size_t blank = key.rfind(' ');
    const auto book = bookNumber(std::string(key.substr(0, blank)));
    const auto place = game::parseVerseReference(key.substr(blank + 1));
    // Chapter 0 and verse 0 hold headings.
    if (!book || !place || place->chapter == 0 || place->verse == 0) return;

    // Built from the game's own book name, not the export's, because brokenWords is looked up by
    // it.
    const std::string verse =
        fmt::format("{} {}:{}", game::BookTables::bookNames[*book], place->chapter, place->verse);
    const std::string text = mendBrokenWords(plainVerse(markup), verse);
    if (!text.empty()) books[*book] += fmt::format("{{{}:{}}}{}\n", place->chapter, place->verse, text);
}

}  // namespace

std::string plainVerse(std::string_view markup) {
    std::string text;
    while (!markup.empty()) {
        const std::size_t open = markup.find('<');
        // Without another '<' both positions are npos: the rest is plain text and ends the loop. A
        // '<' that is never closed ends it too, and what follows it is dropped.
        const std::size_t close = markup.find('>', open);
        text += markup.substr(0, open);
        if (close == markup.npos) break;

        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        markup.remove_prefix(close + 1);
        // What follows the end of a book, such as a glossary, is filed under its last verse.
        if (game::contains(tag, "eID=") && game::contains(tag, "type=\"book\"")) break;

        const std::string_view unslashed = tag.substr(tag.starts_with('/') ? 1 : 0);
        const std::string name(unslashed.substr(0, unslashed.find_first_of(" /")));
        // Jumps to the closing tag, or to the end if there is none; the next round then reads that
        // closing tag. A closing or self-closing tag has no content to skip.
        if (tagsWithoutScripture.contains(name) && !tag.starts_with('/') && !tag.ends_with('/')) {
            markup.remove_prefix(std::min(markup.find("</" + name + ">"), markup.size()));
        }
        // A note between a word and its comma leaves two blanks there, one for each of its tags,
        // and tidy closes the gap.
        if (!inlineTags.contains(name)) text += ' ';
    }
    // tidy splits at blanks alone, so line breaks must become blanks first.
    std::ranges::replace(text, '\n', ' ');
    return tidy(text);
}

game::List<std::string> bookFilesOf(std::string_view exported) {
    constexpr std::string_view keyMark = "$$$";
    auto books = game::List<std::string>::filled(game::bookCount, "");
    for (std::size_t at = exported.find(keyMark); at != exported.npos;) {
        const std::size_t start = at + keyMark.size();
        at = exported.find(keyMark, start);
        // After the last mark, at is npos and the length is far too large; substr stops at the end
        // of the export, and the loop ends.
        const std::string_view entry = exported.substr(start, at - start);
        // A key without a line break after it has empty markup, so addVerse adds nothing.
        const std::size_t keyEnd = std::min(entry.find('\n'), entry.size());
        addVerse(books, entry.substr(0, keyEnd), entry.substr(keyEnd));
    }
    return books;
}

}  // namespace content
