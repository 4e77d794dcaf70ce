// sarelune-convert-bible EXPORT TRANSLATION RESOURCES: turns what mod2imp prints for a packaged Bible into
// the book files under RESOURCES/bibles/.
#include <fmt/core.h>

#include "bible_markup.h"
#include "game/state/books.h"
#include "whole_file.h"

namespace {

// Each book is checked just before it is written, so a missing one ends the run with the books
// before it already in place.
void convert(const std::filesystem::path& exported, const std::string& translation,
             const std::filesystem::path& resources) {
    const auto books = content::bookFilesOf(content::readWholeFile(exported));
    for (int book = 1; book <= game::bookCount; ++book) {
        if (books[book].empty()) throw std::runtime_error("it lacks " + game::BookTables::bookNames[book]);
        content::writeWholeFile(resources / game::bibleBookFile(translation, book), books[book]);
    }
}

}  // namespace

// Ends with 2 when the number of arguments is wrong, 1 when the conversion fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: sarelune-convert-bible EXPORT_FILE TRANSLATION RESOURCE_FOLDER\n");
        return 2;
    }
    try {
        convert(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        // The export's name comes first, which completes messages such as "it lacks Ruth".
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
