/*
 * Reads a module's questions from JSON into a QuestionBank, and encodes lists of questions as JSON
 * of the same layout. readQuestionBank takes the categories file first, since it names the five
 * category files, then decodes each of those in turn. The decoding helpers catch JSON exceptions
 * and return an empty result, which readQuestionBank turns into the name of the unusable file, so
 * a bank is returned whole or not at all.
 */
#include "game/state/question_bank.h"

#include "engine/files.h"
#include "game/state/json.h"
#include "game/state/modules.h"
#include "game/state/text.h"

namespace game {
namespace {

constexpr int answerCount = 4;

std::string answersKey(int answer) { return "answers" + std::to_string(answer); }

// encodeCategoryFile writes the right answer as text and the level as a number, so both forms are
// read. What is no whole number gives 0, which decodeCategoryFile refuses as a right answer
// because positions start at 1.
int wholeNumberIn(const Json& value) {
    return toWholeNumber(value.is_string() ? value.get<std::string>() : value.dump()).value_or(0);
}

// Throws Json::exception when a list is missing, short or of another type.
Question decodeQuestion(const Json& file, std::size_t index) {
    Question question{.text = file.at("questions").at(index),
                      .correctAnswer = wholeNumberIn(file.at("correctanswer").at(index)),
                      .level = wholeNumberIn(file.at("levels").at(index)),
                      .book = file.at("answerbooks").at(index),
                      .verses = split(file.at("answerverses").at(index).get<std::string>(), '\r').front()};
    for (int answer = 1; answer <= answerCount; ++answer)
        question.answers.add(file.at(answersKey(answer)).at(index));
    return question;
}

std::optional<List<Question>> decodeCategoryFile(const Json& file) try {
    List<Question> questions;
    // The length of "questions" sets the count: a shorter parallel list throws in at() and so
    // refuses the file, while surplus entries in a longer one go unread.
    for (std::size_t index = 0; index < file.at("questions").size(); ++index) {
        Question question = decodeQuestion(file, index);
        if (question.correctAnswer < 1 || question.correctAnswer > answerCount) return std::nullopt;
        questions.add(std::move(question));
    }
    if (questions.empty()) return std::nullopt;
    return questions;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::optional<List<std::string>> fiveTexts(const Json& file, const char* key) try {
    List<std::string> texts(file.at(key).get<std::vector<std::string>>());
    if (texts.size() != categoryCount) return std::nullopt;
    return texts;
} catch (const Json::exception&) {
    return std::nullopt;
}

Json readJson(const std::string& path) { return parseJson(engine::readFile(path).value_or("")); }

}  // namespace

// Slot 1, free gold, holds an empty list and so counts 0.
List<int> QuestionBank::questionCounts() const {
    List<int> counts;
    for (const List<Question>& category : questions) counts.add(category.size());
    return counts;
}

std::variant<QuestionBank, UnusableFile> readQuestionBank(const std::string& modulePrefix) {
    const std::string start = "questions/" + modulePrefix;
    const Json categoriesFile = readJson(start + categoriesFilename);
    const auto names = fiveTexts(categoriesFile, "texts");
    const auto filenames = fiveTexts(categoriesFile, "filenames");
    if (!names || !filenames) return UnusableFile{start + categoriesFilename};

    QuestionBank bank{.categories = *names};
    for (int category = 1; category <= categoryCount; ++category) {
        const std::string& filename = (*filenames)[category];
        auto questions = decodeCategoryFile(readJson(start + filename));
        if (!questions) return UnusableFile{start + filename};
        // Category 1 lands in slot 2, as each of these lists starts with the free gold entry. All
        // three must grow in the same pass to stay in step.
        bank.spinner.add((*names)[category]);
        bank.categoryFilenames.add(filename);
        // Counted before the move below, which may leave the list empty.
        bank.totalNumberOfQuestions += questions->size();
        bank.questions.add(std::move(*questions));
    }
    return bank;
}

std::string encodeCategoriesFile(const List<std::string>& names, const List<std::string>& filenames) {
    return toJsonText({{"texts", names.items()}, {"filenames", filenames.items()}});
}

std::string encodeCategoryFile(const List<Question>& questions) {
    Json file;
    for (const Question& question : questions) {
        file["questions"].push_back(question.text);
        for (int answer = 1; answer <= answerCount; ++answer)
            file[answersKey(answer)].push_back(question.answers[answer]);
        file["correctanswer"].push_back(std::to_string(question.correctAnswer));
        file["levels"].push_back(question.level);
        file["answerbooks"].push_back(question.book);
        file["answerverses"].push_back(question.verses);
    }
    return toJsonText(file);
}

}  // namespace game
