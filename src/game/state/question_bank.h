// The questions of one module, and the JSON files in questions/ that they are kept in: a categories file, and
// a file of parallel lists for each category.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/state/list.h"

namespace game {

struct Question {
    std::string text;
    List<std::string> answers;  // four
    int correctAnswer = 0;      // a position in answers
    int level = 0;              // the difficulty, 1 to 5
    std::string book;
    std::string verses;

    bool operator==(const Question&) const = default;
};

struct QuestionBank {
    static constexpr int freeGoldCategoryIndex = 1;

    List<std::string> categories;
    // These three go by wheel slot, so each begins with an entry for free gold.
    List<std::string> spinner{"3 Gold"};
    List<std::string> categoryFilenames{""};
    List<List<Question>> questions = List<List<Question>>::filled(1, {});
    int totalNumberOfQuestions = 0;

    bool hasQuestions() const { return totalNumberOfQuestions > 0; }
    // By wheel slot.
    List<int> questionCounts() const;
};

struct UnusableFile {
    std::string name;
};

std::variant<QuestionBank, UnusableFile> readQuestionBank(const std::string& modulePrefix);

inline constexpr const char* categoriesFilename = "categories.json";
std::string encodeCategoriesFile(const List<std::string>& names, const List<std::string>& filenames);
std::string encodeCategoryFile(const List<Question>& questions);

}  // namespace game
