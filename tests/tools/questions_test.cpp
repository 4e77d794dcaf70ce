// The check of the shipped questions and wisdom passages, through the game's own loaders.
#include <fmt/core.h>

#include <map>
#include <set>

#include "game/frame/bible.h"
#include "game/state/question_import.h"
#include "game/state/text.h"
#include "support/game_test.h"

namespace game {
namespace {

class ShippedQuestions : public GameTest {
protected:
    void SetUp() override { launch(); }
};

std::ptrdiff_t charactersIn(const std::string& text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
}

void expectToResolve(int book, const std::string& reference, int mostVerses) {
    for (const char* translation : {"KJV", "NASB"}) {
        G.translation = translation;
        const auto lines = loadAndGetBibleVerses(book, reference);
        EXPECT_TRUE(!lines.empty() && lines.size() <= mostVerses)
            << reference << " has " << lines.size() << " verses";
        for (const std::string& line : lines) EXPECT_FALSE(contains(line, "ERROR")) << line;
    }
}

void expectToBeSound(const Question& question) {
    EXPECT_LE(charactersIn(question.text), 140);
    std::set<std::string> answers;
    for (const std::string& answer : question.answers) {
        EXPECT_TRUE(!answer.empty() && charactersIn(answer) <= 50) << answer;
        EXPECT_TRUE(answers.insert(lowerCase(answer)).second) << "two answers are " << answer;
    }
    expectToResolve(V.bookNames.positionOf(question.book).value_or(0), question.verses, 6);
}

TEST_F(ShippedQuestions, EachModuleHasItsTotalAndItsCategoriesInOrder) {
    for (int module = 1; module <= moduleCount; ++module) {
        const std::string prefix = V.questionModulesAvailable[module];
        SCOPED_TRACE(prefix + gameQuestionsTextFilename);
        const auto bank = std::get<QuestionBank>(readQuestionBank(prefix));
        EXPECT_EQ(bank.totalNumberOfQuestions, V.questionModulesAvailable_numberOfQuestions[module]);

        for (int category = 1; category <= categoryCount; ++category) {
            EXPECT_EQ(bank.categories[category], V.allModules_achievementLabels[module][category + 3]);
            const List<Question>& questions = bank.questions[category + 1];
            EXPECT_GE(questions.size(), 25);
            EXPECT_EQ(questions[1].level, 1);
            EXPECT_EQ(questions[questions.size()].level, 5);
        }
    }
}

TEST_F(ShippedQuestions, EveryQuestionIsUniqueAndItsPassageIsInBothTranslations) {
    std::map<std::string, std::string> placeOfQuestion;
    for (const std::string& prefix : V.questionModulesAvailable) {
        const std::string file = "questions/" + prefix + gameQuestionsTextFilename;
        for (const ImportedQuestion& imported : readQuestionImport(readFile(file).value())) {
            const std::string place = fmt::format("resources/{}:{}", file, imported.line);
            SCOPED_TRACE(place);
            const auto [first, isNew] = placeOfQuestion.emplace(lowerCase(imported.question.text), place);
            EXPECT_TRUE(isNew) << "it repeats " << first->second;
            expectToBeSound(imported.question);
        }
    }
}

TEST_F(ShippedQuestions, TheWisdomListHasADifferentPassageForEveryDay) {
    ASSERT_EQ(processFlags.WB.size(), 366);
    std::set<std::string> seen;
    for (int entry = 1; entry <= processFlags.WB.size(); ++entry) {
        SCOPED_TRACE(fmt::format("resources/todayspromise.QN.txt, entry {}", entry));
        const WisdomPassage& passage = processFlags.WB[entry];
        EXPECT_LE(passage.verses.size(), 4U);
        for (const auto& [chapter, verse] : passage.verses) {
            const std::string reference = fmt::format("{}:{}", chapter, verse);
            EXPECT_TRUE(seen.insert(V.bookNames[passage.book] + reference).second) << reference;
            expectToResolve(passage.book, reference, 1);
        }
    }
}

}  // namespace
}  // namespace game
