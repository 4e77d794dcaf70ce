/*
 * Turns an exported text file into question files, checks the loaded questions against the Bible
 * text, and puts the saved record into states that are slow to reach by playing. The checks write
 * to the debug log, while the import and the gestures answer with a notice. The gestures keep
 * their tap counts in V and go through the ordinary button code, so taps are ignored while screens
 * move.
 */
#include "game/frame/developer.h"

#include <fmt/core.h>

#include "game/frame/alerts.h"
#include "game/frame/bible.h"
#include "game/frame/framework.h"
#include "game/state/question_import.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Each step that fails throws a runtime_error, and the one handler below turns it into a notice.
// Nothing is written until every file has been built in memory, so a bad import text leaves the
// existing question files as they were.
void convertExcelExportedTabDelimitedTriviaQuestionsToSeveralCategoryJSONfiles(
    const std::string& modulePrefix) {
    const std::string importFile = modulePrefix + gameQuestionsTextFilename;
    try {
        const auto text = readFile("questions/" + importFile);
        if (!text) throw std::runtime_error("it cannot be read");
        const auto questions = readQuestionImport(*text);
        // An unknown book is only logged; the import goes on.
        for (const std::string& warning : unknownBookWarnings(importFile, questions)) zprint('e', warning);
        std::vector<FileContents> files;
        for (auto& [name, contents] : makeQuestionFiles(questions))
            files.push_back({{modulePrefix + name, Folder::documents}, std::move(contents)});
        if (!replaceFiles(files)) throw std::runtime_error("the question files cannot be written");
        zprint('C', "imported " + importFile);
    } catch (const std::runtime_error& error) {
        showNotice("Import Stopped", importFile + ": " + error.what(), "OK");
    }
}

// Stops at the first question with an empty field, so later problems in the same slot show only
// after that one is mended; the caller still goes on to the next slot. It overwrites V's current
// question and answer, so it must not run while a question is being played.
void testCategory(int slot) {
    for (int number = 1; number <= V.questions[slot].size(); ++number) {
        const Question& question = V.questions[slot][number];
        V.question = question.text;
        V.answerBook = question.book;
        // A book that is not in the list gets number 0, and the lookup is still made.
        V.answerBookNumber = V.bookNames.positionOf(question.book).value_or(0);
        V.answerVerse = question.verses;
        if (V.question.empty() || V.answerBook.empty() || V.answerVerse.empty()) {
            zprint('e', fmt::format("DATA PROBLEM slot {}, question {}: {}, {}, {}", slot, number, V.question,
                                    V.answerBook, V.answerVerse));
            return;
        }
        zprint('e',
               fmt::format("{} #{}: {} {}", V.categoryFilenames[slot], number, V.answerBook, V.answerVerse));
        for (const std::string& line : loadAndGetBibleVerses(V.answerBookNumber, V.answerVerse)) {
            if (contains(line, "ERROR")) zprint('e', line);
        }
    }
}

void onTwelfthTap(Object text, int FrameState::*counter, void (*action)()) {
    onTap(text, [text, counter, action] {
        // The tap has just disabled the text; without this line the second tap would never arrive.
        text.setEnabled(true);
        // Taps 1 to 11 return here. The twelfth sets the count back to 0 and acts, so twelve more
        // are needed to act again. No time limit applies between taps.
        if (++(V.*counter) < 12) return;
        V.*counter = 0;
        action();
    });
}

void setLivesAndGoldLow() {
    G.lives = 1;
    G.goldCoins = 0;
    saveGame();
    showNotice(
        "Alert",
        fmt::format("Reset Lives={} and Gold={} for Testing Only - change these values in developer.cpp",
                    G.lives, G.goldCoins),
        "OK");
}

void leaveOneQuestion() {
    setUpGameToTestFinish(1);
    showNotice("Alert", "Now setup to Test End of Game with only 1 question left per category", "OK");
}

void leaveFifteenQuestions() {
    setUpGameToTestFinish(15);
    showNotice("Alert", "Now setup to Test End of Game with only 15 questions left per category", "OK");
}

}  // namespace

void inSelfPlay(double delay, Object control, Action press) {
    if (isSelfPlaying()) after(delay, control, std::move(press));
}

// Does not save, but the next saveGame from anywhere writes these amounts into the record.
void setUpSelfPlay() {
    if (!processFlags.increaseGoldAndLives) return;
    G.goldCoins = 50000;
    G.lives = 2000;
    V.testAnswer100pctRight = true;
}

void importMainModule() {
    convertExcelExportedTabDelimitedTriviaQuestionsToSeveralCategoryJSONfiles(V.questionModulesAvailable[1]);
}

void testAllQuestionAnswers() {
    for (int slot = firstCategorySlot; slot <= V.questions.size(); ++slot) testCategory(slot);
    zprint('e', "done with testAllQuestionAnswers");
}

void showBytesInString(const std::string& text) {
    int position = 0;
    // The cast prints each byte as a number from 0 to 255, even where char is signed. A letter of
    // two bytes in UTF-8 takes two lines: é gives 195 and 169.
    for (const char byte : text)
        zprint('q', fmt::format("{}: {} {}", ++position, byte, static_cast<unsigned char>(byte)));
}

void addHiddenGestures(Object title, Object versionLine, Object subtitle) {
    onTwelfthTap(title, &FrameState::resetCounter, setLivesAndGoldLow);
    onTwelfthTap(versionLine, &FrameState::resetCounter2, leaveOneQuestion);
    if (!V.gameSubtitle.empty()) onTwelfthTap(subtitle, &FrameState::resetCounter3, leaveFifteenQuestions);
}

void setUpGameToTestFinish(int questionsToLeave) {
    if (!V.hasQuestions()) return;
    G.setCertsEarned(noCertificates);
    G.reportDateCertEarnedToThisField.reset();

    int answered = 0;
    for (int slot = firstCategorySlot; slot <= wheelSlotCount; ++slot) {
        // With 40 questions and 15 to leave, 25 are passed over and the counter becomes 26. With
        // only 10 questions the difference is -5, so max gives 0, the counter is 1 and all 10
        // remain.
        const int passedOver = std::max(0, V.questions[slot].size() - questionsToLeave);
        G.setQuestionCounter(slot, passedOver + 1);
        answered += passedOver;
    }
    // Must equal the sum over the slots, since moduleIsFinished compares it with the module's
    // total.
    G.setNumberOfQuestionsAnswered(answered);

    G.newCertToCelebrateA.clear();
    G.newCertToCelebrateB.clear();
    G.sentDBfinishedData.reset();
    G.doTheseParamsAfterFinishedData.reset();
    saveGame();
}

}  // namespace game
