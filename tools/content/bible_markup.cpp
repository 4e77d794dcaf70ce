#include "bible_markup.h"

#include <fmt/core.h>

#include <optional>

#include "game/rules/verses.h"
#include "game/state/books.h"
#include "game/state/text.h"

namespace content {
namespace {

// These stand within the run of words. Any other tag parts two words, even where no blank stands beside it.
const game::List<std::string> inlineTags{"w", "transChange", "divineName", "seg", "name", "foreign", "q"};
const game::List<std::string> tagsWithoutScripture{"note", "title", "speaker"};

bool startsWithClosingPunctuation(std::string_view text) {
    for (const std::string_view mark : {",", ".", ";", ":", "?", "!", ")", "]", "’", "”", "—"}) {
        if (text.starts_with(mark)) return true;
    }
    return false;
}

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

std::optional<int> bookNumber(std::string name) {
    for (const auto& [roman, arabic] : {std::pair("I ", "1 "), {"II ", "2 "}, {"III ", "3 "}}) {
        if (name.starts_with(roman)) name = arabic + name.substr(std::string_view(roman).size());
    }
    return game::BookTables::bookNames.positionOf(name == "Revelation of John" ? "Revelation" : name);
}

void addVerse(game::List<std::string>& books, std::string_view key, std::string_view markup) {
    const std::size_t blank = key.rfind(' ');
    const auto book = bookNumber(std::string(key.substr(0, blank)));
    const auto place = game::parseVerseReference(key.substr(blank + 1));
    // Chapter 0 and verse 0 hold headings.
    if (!book || !place || place->chapter == 0 || place->verse == 0) return;

    const std::string text = plainVerse(markup);
    if (!text.empty()) books[*book] += fmt::format("{{{}:{}}}{}\n", place->chapter, place->verse, text);
}

}  // namespace

std::string plainVerse(std::string_view markup) {
    std::string text;
    while (!markup.empty()) {
        const std::size_t open = markup.find('<');
        const std::size_t close = markup.find('>', open);
        text += markup.substr(0, open);
        if (close == markup.npos) break;

        const std::string_view tag = markup.substr(open + 1, close - open - 1);
        markup.remove_prefix(close + 1);
        // What follows the end of a book, such as a glossary, is filed under its last verse.
        if (game::contains(tag, "eID=") && game::contains(tag, "type=\"book\"")) break;

        const std::string_view unslashed = tag.substr(tag.starts_with('/') ? 1 : 0);
        const std::string name(unslashed.substr(0, unslashed.find_first_of(" /")));
        if (tagsWithoutScripture.contains(name) && !tag.starts_with('/') && !tag.ends_with('/')) {
            markup.remove_prefix(std::min(markup.find("</" + name + ">"), markup.size()));
        }
        if (!inlineTags.contains(name)) text += ' ';
    }
    std::ranges::replace(text, '\n', ' ');
    return tidy(text);
}

game::List<std::string> bookFilesOf(std::string_view exported) {
    constexpr std::string_view keyMark = "$$$";
    auto books = game::List<std::string>::filled(game::bookCount, "");
    for (std::size_t at = exported.find(keyMark); at != exported.npos;) {
        const std::size_t start = at + keyMark.size();
        at = exported.find(keyMark, start);
        const std::string_view entry = exported.substr(start, at - start);
        const std::size_t keyEnd = std::min(entry.find('\n'), entry.size());
        addVerse(books, entry.substr(0, keyEnd), entry.substr(keyEnd));
    }
    return books;
}

}  // namespace content
