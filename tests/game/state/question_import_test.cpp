/*
 * Checks the import that turns a tab-separated question sheet into JSON files. readQuestionImport
 * parses the rows, and makeQuestionFiles turns them into one file per category plus a last one
 * that lists the categories. A faulty row stops the import with an ImportError, while an unknown
 * book name only yields a warning.
 */
#include "game/state/question_import.h"

#include <gmock/gmock.h>

#include "game/state/json.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string line(const std::string& question, const std::string& difficulty, const std::string& category) {
    return "1\t" + question + "\ta;b;c;d\t2\t" + difficulty + "\tJohn\t3:16\t" + category;
}

std::vector<QuestionFile> importLines(const std::vector<std::string>& lines,
                                      const std::string& lineEnd = "\n") {
    std::string text = "header";
    for (const std::string& each : lines) text += lineEnd + each;
    return makeQuestionFiles(readQuestionImport(text));
}

TEST(QuestionImport, SortsByDifficultyAndKeepsTheOrderOfCategoriesWithAnyLineEnding) {
    for (const char* lineEnd : {"\r", "\r\n", "\n"}) {
        // The row of empty columns ends the import, so category Z gets no file. P and S share a
        // difficulty and keep their order behind R.
        const auto files = importLines(
            {line("P", "3", "New Testament"), line("Q", "1", "A"), line("R", "1", "New Testament\tnote"),
             line("S", "3", "New Testament"), "\t\t\t", line("after the end", "1", "Z")},
            lineEnd);
        ASSERT_EQ(files.size(), 3U);
        EXPECT_EQ(files[0].name, "newtestament.json");
        const Json first = parseJson(files[0].contents);
        EXPECT_EQ(first["questions"], Json({"R", "P", "S"}));
        EXPECT_EQ(first["levels"], Json({1, 3, 3}));
        EXPECT_EQ(first["correctanswer"], Json({"2", "2", "2"}));
        EXPECT_EQ(
            parseJson(files[2].contents),
            parseJson(R"({"texts": ["New Testament", "A"], "filenames": ["newtestament.json", "a.json"]})"));
    }
}

TEST(QuestionImport, UndoesASpreadsheetsQuoting) {
    // Splitting stops at the fourth answer, so the rest stays whole as d;e.
    const auto read =
        readQuestionImport("h\n1\t\"Who said \"\"Go\"\"?\"\t\" a ;b;c;d;e\"\t4\t5\tJhon\t1:1\tX\n");
    EXPECT_EQ(read.at(0).question,
              (Question{"Who said \"Go\"?", {"a", "b", "c", "d;e"}, 4, 5, "Jhon", "1:1"}));
    EXPECT_THAT(unknownBookWarnings("f", read),
                testing::ElementsAre("filename:f, Line:1 = BOOK NAME NOT FOUND:Jhon"));
}

TEST(QuestionImport, StopsWithTheLineAndTheReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1\tQ\ta;b;c;d\t1\t1\tJohn\t1:1", "eight columns"},
        {"1\tQ\ta;b;c\t1\t1\tJohn\t1:1\tA", "four answers"},
        {"1\tQ\ta;b;c;d\t5\t1\tJohn\t1:1\tA", "right answer"},
        {line("Q", "2.5", "A"), "difficulty"},
        {line("Q", "1", "AB"), "ab.json"},
        {line("Q", "1", "Categories"), "categories.json"},
        {line("Q", "1", "../up"), "path separator"},
        {line("Q", "1", "Caf\xE9"), "UTF-8"},
    };
    for (const auto& faulty : cases) {
        // A good row with the category A b comes first, so that AB can clash with it: both become
        // ab.json. Categories would clash with the file that lists them.
        const auto run = [&] { importLines({line("Q", "1", "A b"), faulty.first}); };
        EXPECT_THAT(
            run, ThrowsMessage<ImportError>(testing::AllOf(HasSubstr("line 3:"), HasSubstr(faulty.second))));
    }
    EXPECT_THAT([] { importLines({}); }, ThrowsMessage<ImportError>(HasSubstr("no question")));
}

TEST(QuestionImport, CleaningKeepsUtf8WholeAndMapsOtherInputByByte) {
    const auto clean = removeLeadingAndTrailingSpacesAndSpecialCharacters;
    EXPECT_EQ(clean("\u00A0God’s “word” — à £ "), "God's “word” — à £");
    // These bytes are not valid UTF-8, so the text is mapped byte by byte instead.
    EXPECT_EQ(clean("\xCA"
                    "God\xE2s\xA0word"),
              "God's word");
    // A carriage return cuts off the rest, but the space before it stays.
    EXPECT_EQ(clean("one \rtwo"), "one ");
}

}  // namespace
}  // namespace game
