// Turns a module's question import file, a tab-delimited spreadsheet export, into its JSON question files.
// docs/questions.md describes the columns.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/question_bank.h"

namespace game {

struct ImportedQuestion {
    Question question;
    std::string category;
    int line = 0;
};

struct QuestionFile {
    std::string name;  // without the module's prefix
    std::string contents;
};

// Says "line N: why".
class ImportError : public std::runtime_error {
public:
    ImportError(int line, const std::string& reason);
};

// Both throw ImportError. The questions are in the order of the file; the categories file comes last.
std::vector<ImportedQuestion> readQuestionImport(std::string_view text);
std::vector<QuestionFile> makeQuestionFiles(std::vector<ImportedQuestion> questions);

// A line for each question whose book is not a book of the Bible. Such a question is imported all the same.
std::vector<std::string> unknownBookWarnings(const std::string& importFile,
                                             const std::vector<ImportedQuestion>& questions);

std::string removeLeadingAndTrailingSpacesAndSpecialCharacters(std::string text);
std::string removeSpaces(std::string text);

}  // namespace game
