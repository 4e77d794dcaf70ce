/*
 * Parses the tab-separated text of an import into questions and groups them into JSON question
 * files. readQuestionImport cuts the text into lines and cells, and readLine cleans and checks the
 * cells. Its result goes to makeQuestionFiles, which names and encodes a file for each category,
 * and can also go to unknownBookWarnings. The first fault found ends the call with an ImportError
 * that carries a line number, so no partial result comes back. The files are returned as names and
 * contents, not written to disk.
 */
#include "game/state/question_import.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/state/books.h"
#include "game/state/text.h"
#include "protocol/utf8.h"

namespace game {
namespace {

// In the order of the spreadsheet's columns, as the values index the cells of a line. columnCount
// must stay last to equal their number, 8.
enum Column { number, questionText, answers, rightAnswer, difficulty, book, verses, category, columnCount };

// The search goes on behind the inserted text, so four quotes in a row become two and not one. An
// empty from would be found without end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

std::string clean(std::string text) {
    return removeLeadingAndTrailingSpacesAndSpecialCharacters(std::move(text));
}

std::vector<std::string> splitIntoLines(std::string_view text) {
    // With "\r" replaced first, each "\r\n" would count as two lines and shift the line numbers in
    // errors.
    return split(replaceAll(replaceAll(std::string(text), "\r\n", "\n"), "\r", "\n"), '\n');
}

// A spreadsheet wraps a cell that holds quotes in quotes, and doubles those inside.
std::string unquote(std::string cell) {
    // For example, the cell "Say ""go""" becomes Say "go".
    if (cell.starts_with('"')) cell.erase(0, 1);
    if (cell.ends_with('"')) cell.pop_back();
    return replaceAll(std::move(cell), "\"\"", "\"");
}

List<std::string> readAnswers(std::string cell, int line) {
    std::erase(cell, '"');
    List<std::string> four;
    // Only the first three ";" separate, so "a;b;c;d;e" gives "d;e" as the fourth answer.
    while (four.size() < 3) {
        const auto end = cell.find(';');
        if (end == cell.npos) throw ImportError(line, "four answers are needed, separated by \";\"");
        four.add(clean(cell.substr(0, end)));
        cell.erase(0, end + 1);
    }
    four.add(clean(cell));
    return four;
}

int readNumber(const std::string& cell, int highest, const char* what, int line) {
    const auto value = toNumber(clean(cell));
    for (int whole = 1; whole <= highest; ++whole) {
        if (value == whole) return whole;
    }
    throw ImportError(line, fmt::format("the {} must be a whole number from 1 to {}", what, highest));
}

ImportedQuestion readLine(const std::vector<std::string>& cells, int line) {
    if (cells.size() < columnCount) throw ImportError(line, "eight columns are needed");
    // The fields are filled in this order, so with several bad cells the answers are reported
    // first, then the right answer, then the difficulty.
    return {.question = {.text = clean(unquote(cells[questionText])),
                         .answers = readAnswers(cells[answers], line),
                         .correctAnswer = readNumber(cells[rightAnswer], 4, "right answer", line),
                         .level = readNumber(cells[difficulty], 5, "difficulty", line),
                         .book = clean(cells[book]),
                         .verses = clean(cells[verses])},
            .category = clean(cells[category]),
            .line = line};
}

std::string newCategoryFilename(const ImportedQuestion& first, const List<std::string>& taken) {
    if (first.category.empty()) throw ImportError(first.line, "the category has no name");
    // The explicit length keeps the zero byte in the set; without it the text would end before
    // that byte.
    if (first.category.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        throw ImportError(first.line, "a category name cannot hold a path separator");
    }
    // The categories file keeps the name as JSON text, which has no room for other bytes: the file would
    // then be listed under a name that is not its own.
    if (!protocol::isValidUtf8(first.category)) {
        throw ImportError(first.line, "a category name must be UTF-8 text");
    }
    // Different names can meet here: "Old Kings" and "OldKings" both give oldkings.json, and the
    // second is refused.
    std::string filename = removeSpaces(lowerCase(first.category)) + ".json";
    if (filename == categoriesFilename || taken.contains(filename)) {
        throw ImportError(first.line,
                          fmt::format("the category \"{}\" would overwrite {}", first.category, filename));
    }
    return filename;
}

}  // namespace

ImportError::ImportError(int line, const std::string& reason)
    : std::runtime_error(fmt::format("line {}: {}", line, reason)) {}

std::vector<ImportedQuestion> readQuestionImport(std::string_view text) {
    const List<std::string> lines(splitIntoLines(text));
    std::vector<ImportedQuestion> questions;
    int line = 2;  // the first is the header
    for (; line <= lines.size(); ++line) {
        if (lines[line].empty()) continue;
        const std::vector<std::string> cells = split(lines[line], '\t');
        // A spreadsheet's empty rows mark the end.
        if (cells.size() > questionText && unquote(cells[questionText]).empty()) break;
        questions.push_back(readLine(cells, line));
    }
    // After running off the end, line is one too high: with just a header it is 2, and min brings
    // it back to 1.
    if (questions.empty()) throw ImportError(std::min(line, lines.size()), "no question was read");
    return questions;
}

std::vector<QuestionFile> makeQuestionFiles(std::vector<ImportedQuestion> questions) {
    List<std::string> names;
    List<std::string> filenames;
    // Runs before the sort, so that categories keep the order of their first appearance in the
    // import.
    for (const ImportedQuestion& imported : questions) {
        if (names.contains(imported.category)) continue;
        filenames.add(newCategoryFilename(imported, filenames));
        names.add(imported.category);
    }

    // Stable, so questions of equal level keep the order of the import.
    std::ranges::stable_sort(questions, {},
                             [](const ImportedQuestion& imported) { return imported.question.level; });
    std::vector<QuestionFile> files;
    for (int position = 1; position <= names.size(); ++position) {
        List<Question> ofCategory;
        for (const ImportedQuestion& imported : questions) {
            if (imported.category == names[position]) ofCategory.add(imported.question);
        }
        files.push_back({filenames[position], encodeCategoryFile(ofCategory)});
    }
    files.push_back({categoriesFilename, encodeCategoriesFile(names, filenames)});
    return files;
}

std::vector<std::string> unknownBookWarnings(const std::string& importFile,
                                             const std::vector<ImportedQuestion>& questions) {
    std::vector<std::string> warnings;
    int questionNumber = 0;
    for (const ImportedQuestion& imported : questions) {
        ++questionNumber;
        if (BookTables::bookNames.contains(imported.question.book)) continue;
        warnings.push_back(fmt::format("filename:{}, Line:{} = BOOK NAME NOT FOUND:{}", importFile,
                                       questionNumber, imported.question.book));
    }
    return warnings;
}

std::string removeLeadingAndTrailingSpacesAndSpecialCharacters(std::string text) {
    // The byte values replaced in the other branch also occur inside valid UTF-8 characters, so
    // they are replaced only in text that is not UTF-8. Either way no-break spaces turn into plain
    // ones before trimBlanks sees the text.
    if (protocol::isValidUtf8(text)) {
        text = replaceAll(replaceAll(std::move(text), "\u2019", "'"), "\u00A0", " ");
    } else {
        // What older spreadsheets write for the same two characters.
        for (char& byte : text) {
            if (byte == '\xE2') byte = '\'';
            if (byte == '\xC2' || byte == '\xA0' || byte == '\xCA') byte = ' ';
        }
    }
    return firstLine(trimBlanks(text));
}

std::string removeSpaces(std::string text) {
    std::erase(text, ' ');
    return firstLine(text);
}

}  // namespace game
