/*
 * Looks up verses in the book files and returns them as lines; a request that fails gives one line
 * starting with ERROR, so callers get a list either way.
 */
#include "game/frame/bible.h"

#include "game/frame/framework.h"
#include "game/rules/verses.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr int romans = 45;
constexpr const char* introVerses = "12:1-2";

List<std::string> errorLine(const std::string& text) {
    zprint('f', text);
    return {"ERROR " + text};
}

}  // namespace

std::string translationInUse() {
    // The first book's file stands for the whole translation. The player's choice in G.translation
    // stays as it is.
    const bool lacksNasb = G.translation == "NASB" && !fileExists(bibleBookFile("NASB", 1));
    return lacksNasb ? "WEB" : G.translation;
}

List<std::string> loadAndGetBibleVerses(int bookNumber, const std::string& reference) {
    if (bookNumber == contentsBook) return contentsTable();
    if (bookNumber < 1 || bookNumber > bookCount) return errorLine("There is no such book in the Bible.");

    const auto verses = parseVerseReference(reference);
    if (!verses) return errorLine("\"" + reference + "\" is not a verse reference.");

    const std::string path = bibleBookFile(translationInUse(), bookNumber);
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path serves as the name.
    const std::string fileName = path.substr(path.rfind('/') + 1);
    const auto book = readFile(path);
    if (!book) return errorLine(fileName + " cannot be read.");
    return verseLines(*book, fileName, *verses);
}

std::string gameVerse() {
    std::string text;
    for (const std::string& line : loadAndGetBibleVerses(romans, introVerses)) {
        // Each line is indented by five spaces, and a line break goes only between lines.
        text += (text.empty() ? "     " : "\n     ") + line;
    }
    return text;
}

std::string gameVerseReference() {
    return V.bookNames[romans] + " " + introVerses + " (" + translationInUse() + ")";
}

}  // namespace game
