// The check of the shipped questions and wisdom passages, through the game's own loaders.
#include <fmt/core.h>

#include <cctype>
#include <map>
#include <set>
#include <string_view>

#include "game/frame/bible.h"
#include "game/state/question_import.h"
#include "game/state/text.h"
#include "support/game_test.h"

namespace game {
namespace {

// The fixture starts the game before each test, since the tests read the tables in V and
// processFlags that a launched game has filled.
class ShippedQuestions : public GameTest {
protected:
    void SetUp() override { launch(); }
};

// Counts UTF-8 characters instead of bytes, by passing over the continuation bytes, which have the
// form 10xxxxxx. An "é" takes two bytes and counts once, so the length limits below treat accented
// text and curly quotes like plain letters.
std::ptrdiff_t charactersIn(const std::string& text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; });
}

// Words that say nothing of an answer's meaning, so that sharing them with the question gives nothing away.
const std::set<std::string, std::less<>> littleWords = {
    "a",    "an",   "the",   "of",  "to",    "in",   "on",   "and",  "or",    "for",  "by",   "with",  "at",
    "from", "his",  "her",   "its", "their", "he",   "she",  "it",   "they",  "them", "him",  "is",    "was",
    "were", "be",   "been",  "are", "as",    "that", "this", "what", "which", "who",  "whom", "whose", "how",
    "why",  "when", "where", "did", "do",    "does", "said", "say",  "not",   "no",   "into", "upon",  "unto",
    "all",  "one",  "two",   "you", "your",  "i",    "me",   "my",   "we",    "us",   "our"};

// The words that carry meaning, in lower case and without the usual endings, so that "anoint", "anointed" and
// "anointing" are one word.
std::set<std::string> meaningfulWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    const auto endWord = [&] {
        // The little words are looked up before an ending is cut. "his" is therefore dropped
        // whole, while "ones" is not in the list and goes in as "one".
        if (!word.empty() && !littleWords.contains(word)) {
            // The first ending that fits is cut, and no second one. "'s" stands before "s", or
            // "king's" would leave "king'" and no longer match "king".
            for (const std::string_view ending : {"'s", "ing", "ed", "es", "s"}) {
                // At least three letters must remain, so "king" and "red" keep their endings,
                // while "anointing" becomes "anoint".
                if (word.ends_with(ending) && word.size() >= ending.size() + 3) {
                    word.resize(word.size() - ending.size());
                    break;
                }
            }
            words.insert(word);
        }
        word.clear();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The character functions are undefined for negative values, which the bytes of a curly
        // apostrophe would have where char is signed.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (std::isalpha(byte)) {
            word += static_cast<char>(std::tolower(byte));
        } else if (byte == '\'' || text.substr(at).starts_with("’")) {
            word += '\'';
            // The curly apostrophe takes three bytes in UTF-8. Two are skipped here and the third
            // by the loop. It was stored as a straight one, so that the ending "'s" fits both
            // spellings.
            if (byte != '\'') at += 2;
        } else {
            endWord();
        }
    }
    // The last word may have no separator after it, so it is closed here.
    endWord();
    return words;
}

// The blanks at both ends are trimmed first, so that they cannot turn a one-word answer into
// several parts.
std::size_t wordCount(std::string_view text) { return split(trimBlanks(text), ' ').size(); }

// What lets a player who does not know the passage pick the right answer by its form alone, if anything.
std::string_view formThatGivesTheKeyAway(const Question& question) {
    // The forms are tried in order and the first that fits is returned; an empty result means that
    // none does. Answers are counted from 1, as correctAnswer is.
    const auto isKey = [&](int answer) { return answer == question.correctAnswer; };
    // True when the key has the property and none of the other answers has it. One other answer
    // with the same property is enough to hide the key.
    const auto onlyTheKey = [&](const auto& has) {
        bool keyHas = false;
        bool anotherHas = false;
        for (int answer = 1; answer <= question.answers.size(); ++answer) {
            (isKey(answer) ? keyHas : anotherHas) |= has(question.answers[answer]);
        }
        return keyHas && !anotherHas;
    };
    if (onlyTheKey([](const std::string& answer) { return wordCount(answer) == 1; })) {
        return "the key alone is one word";
    }
    // This holds when each of the other answers is a single word, as with "The elders of Israel"
    // among "Moses", "Aaron" and "Joshua".
    if (onlyTheKey([](const std::string& answer) { return wordCount(answer) > 1; })) {
        return "the key alone has several words";
    }
    // "What was poured on his head to anoint him?" leaves "pour", "head" and "anoint". The answer
    // "Anointing oil" leaves "anoint" and "oil", so it echoes the question.
    const std::set<std::string> asked = meaningfulWords(question.text);
    const auto echoesTheQuestion = [&](const std::string& answer) {
        return std::ranges::any_of(meaningfulWords(answer),
                                   [&](const std::string& word) { return asked.contains(word); });
    };
    if (onlyTheKey(echoesTheQuestion)) return "the key alone shares a word with the question";
    return {};
}

// Questions whose key stands out by its form and which a reader has judged fair all the same, because the
// other answers are of the same kind and only the passage tells them apart.
const std::map<std::string, std::string, std::less<>> fairAlthoughTheKeyStandsOut = {};

void expectToResolve(int book, const std::string& reference, int mostVerses) {
    for (const char* translation : {"KJV", "NASB"}) {
        // The loader takes no translation as an argument, so it is chosen through the global
        // state. After the loop it stays at "NASB", whatever it was before.
        G.translation = translation;
        const auto lines = loadAndGetBibleVerses(book, reference);
        EXPECT_TRUE(!lines.empty() && lines.size() <= mostVerses)
            << reference << " has " << lines.size() << " verses";
        // A reference that cannot be read may come back as one line of error text, which the count
        // of lines alone would accept.
        for (const std::string& line : lines) EXPECT_FALSE(contains(line, "ERROR")) << line;
    }
}

void expectToBeSound(const Question& question) {
    EXPECT_LE(charactersIn(question.text), 140);
    std::set<std::string> answers;
    for (const std::string& answer : question.answers) {
        EXPECT_TRUE(!answer.empty() && charactersIn(answer) <= 50) << answer;
        // The answers are compared in lower case, so "Moses" and "moses" count as the same answer.
        // The insertion reports false for the second of them.
        EXPECT_TRUE(answers.insert(lowerCase(answer)).second) << "two answers are " << answer;
    }
    // A book name that is not found goes on as 0, which is no book's number, since the books are
    // counted from 1.
    expectToResolve(V.bookNames.positionOf(question.book).value_or(0), question.verses, 6);
}

TEST_F(ShippedQuestions, EachModuleHasItsTotalAndItsCategoriesInOrder) {
    for (int module = 1; module <= moduleCount; ++module) {
        const std::string prefix = V.questionModulesAvailable[module];
        SCOPED_TRACE(prefix + gameQuestionsTextFilename);
        // If the reader returns its other alternative instead of a bank, std::get throws and the
        // test fails here.
        const auto bank = std::get<QuestionBank>(readQuestionBank(prefix));
        EXPECT_EQ(bank.totalNumberOfQuestions, V.questionModulesAvailable_numberOfQuestions[module]);

        for (int category = 1; category <= categoryCount; ++category) {
            // The labels of the categories begin at the fourth place of a module's list, so
            // category 1 is compared with label 4.
            EXPECT_EQ(bank.categories[category], V.allModules_achievementLabels[module][category + 3]);
            // The lists of questions are shifted by one against the categories: category 1 has its
            // questions in list 2.
            const List<Question>& questions = bank.questions[category + 1];
            EXPECT_GE(questions.size(), 25);
            EXPECT_EQ(questions[1].level, 1);
            // The list counts from 1, so its size is also the place of its last question. Just the
            // two ends are checked for their level, not the order between them.
            EXPECT_EQ(questions[questions.size()].level, 5);
        }
    }
}

TEST_F(ShippedQuestions, EveryQuestionIsUniqueAndItsPassageIsInBothTranslations) {
    // Kept across the modules, so that a question repeated in another module is found too.
    std::map<std::string, std::string> placeOfQuestion;
    for (const std::string& prefix : V.questionModulesAvailable) {
        const std::string file = "questions/" + prefix + gameQuestionsTextFilename;
        for (const ImportedQuestion& imported : readQuestionImport(readFile(file).value())) {
            const std::string place = fmt::format("resources/{}:{}", file, imported.line);
            SCOPED_TRACE(place);
            // For a repeated text, emplace keeps the earlier entry and returns it, so the message
            // can name the place where the question stood first.
            const auto [first, isNew] = placeOfQuestion.emplace(lowerCase(imported.question.text), place);
            EXPECT_TRUE(isNew) << "it repeats " << first->second;
            expectToBeSound(imported.question);
        }
    }
}

TEST_F(ShippedQuestions, NoKeyStandsOutByItsFormAlone) {
    // Collects the listed exceptions that were really needed, for the check after the loop.
    std::set<std::string> stillShipped;
    for (const std::string& prefix : V.questionModulesAvailable) {
        const std::string file = "questions/" + prefix + gameQuestionsTextFilename;
        for (const ImportedQuestion& imported : readQuestionImport(readFile(file).value())) {
            const std::string_view form = formThatGivesTheKeyAway(imported.question);
            if (form.empty()) continue;
            if (fairAlthoughTheKeyStandsOut.contains(imported.question.text)) {
                stillShipped.insert(imported.question.text);
                continue;
            }
            // This records a failure without ending the test, so one run lists each question that
            // needs attention.
            ADD_FAILURE() << fmt::format("resources/{}:{}: {}: \"{}\"", file, imported.line, form,
                                         imported.question.text);
        }
    }
    // An exception whose question was reworded, removed or made even must leave the list, or it
    // would later excuse a question unnoticed.
    for (const auto& [text, why] : fairAlthoughTheKeyStandsOut) {
        EXPECT_TRUE(stillShipped.contains(text))
            << "a fair exception no longer stands out, or is gone: " << text;
    }
}

// Needs no launched game, as the questions are made here and the check works on their text alone.
TEST(AnswerForms, TheFormsThatGiveAKeyAway) {
    const auto question = [](std::string text, std::vector<std::string> answers, int key) {
        Question made{.text = std::move(text), .correctAnswer = key};
        for (std::string& answer : answers) made.answers.add(std::move(answer));
        return made;
    };
    struct Case {
        Question question;
        std::string_view form;
    };
    // The last three cases must pass: all answers are one word, all have several words and none
    // echoes the question, or the key shares "head" with another answer.
    const std::vector<Case> cases = {
        {question("What was the penalty for kidnapping?",
                  {"Death", "Seven years' labor", "Forty lashes", "A fine"}, 1),
         "the key alone is one word"},
        {question("Who led them?", {"Moses", "Aaron", "The elders of Israel", "Joshua"}, 3),
         "the key alone has several words"},
        {question("What was poured on his head to anoint him?",
                  {"Anointing oil", "Goat's milk", "Wild honey", "New wine"}, 1),
         "the key alone shares a word with the question"},
        {question("What did the king\u2019s servants carry?",
                  {"The king\u2019s spears", "Their swords", "Their shields", "Their bows"}, 1),
         "the key alone shares a word with the question"},
        {question("Who led them?", {"Moses", "Aaron", "Miriam", "Joshua"}, 1), ""},
        {question("What did the city have?",
                  {"A wall of jasper", "Gates of pearl", "A sea of glass", "No temple"}, 4),
         ""},
        {question("What was poured on the priest's head?",
                  {"Oil of the head", "Milk on the head", "Wine", "Honey"}, 1),
         ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(formThatGivesTheKeyAway(each.question), each.form) << each.question.text;
}

TEST_F(ShippedQuestions, TheWisdomListHasADifferentPassageForEveryDay) {
    // One entry for each day of a leap year. A wrong count ends the test at once.
    ASSERT_EQ(processFlags.WB.size(), 366);
    std::set<std::string> seen;
    for (int entry = 1; entry <= processFlags.WB.size(); ++entry) {
        SCOPED_TRACE(fmt::format("resources/todayspromise.QN.txt, entry {}", entry));
        const WisdomPassage& passage = processFlags.WB[entry];
        EXPECT_LE(passage.verses.size(), 4U);
        for (const auto& [chapter, verse] : passage.verses) {
            const std::string reference = fmt::format("{}:{}", chapter, verse);
            // Verses are compared one by one, so overlapping passages fail as well: if one entry
            // holds 3:16 and 3:17 and another of the same book holds 3:17, the second 3:17 is
            // reported.
            EXPECT_TRUE(seen.insert(V.bookNames[passage.book] + reference).second) << reference;
            expectToResolve(passage.book, reference, 1);
        }
    }
}

}  // namespace
}  // namespace game
