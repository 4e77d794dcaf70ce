/*
 * Loads question files into V and takes the saved record through the end of a module and back to
 * its start. A bank is read completely before it goes into V, so screens see either full questions
 * or the empty substitute. Finishing, awarding and resetting change G, save it, and only then send
 * commands or restart.
 */
#include "game/frame/current_module.h"

#include "game/frame/alerts.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/startup.h"
#include "game/rules/certificate_letters.h"
#include "game/rules/reset.h"
#include "game/state/zprint.h"

namespace game {
namespace {

std::optional<QuestionBank> readBankOrAlert(const std::string& modulePrefix) {
    auto result = readQuestionBank(modulePrefix);
    if (auto* bank = std::get_if<QuestionBank>(&result)) return std::move(*bank);
    showNotice("Questions Missing",
               "The file " + std::get<UnusableFile>(result).name +
                   " is missing or damaged, so these questions cannot be played. Your progress is safe.",
               "OK");
    return std::nullopt;
}

// Has every slot, so that the screens that only list the categories still work.
QuestionBank bankWithoutQuestions() {
    constexpr int labelsBeforeCategories = 3;
    QuestionBank bank;
    for (int category = 1; category <= categoryCount; ++category) {
        bank.categories.add(G.achievementLabels[labelsBeforeCategories + category]);
        bank.spinner.add(bank.categories[category]);
        bank.categoryFilenames.add("");
        bank.questions.add({});
    }
    return bank;
}

}  // namespace

void loadJSONquestionFiles(Action next) {
    auto bank = readBankOrAlert(G.currentQuestionsModule);
    // Replaces only the QuestionBank part of V; the other fields keep their values.
    static_cast<QuestionBank&>(V) = bank ? std::move(*bank) : bankWithoutQuestions();
    showList("categories ", V.categories, 'c');
    if (V.hasQuestions()) go2(1, std::move(next));
}

// Reads the whole bank and drops it, so V is untouched, and loading the module afterwards reads
// the files again.
bool moduleCanBeLoaded(int moduleSlot) {
    return readBankOrAlert(V.questionModulesAvailable[moduleSlot]).has_value();
}

// Without the first test, a total of 0 would count as finished at 0 answers.
bool moduleIsFinished() {
    return V.hasQuestions() && G.numberOfQuestionsAnswered >= V.totalNumberOfQuestions;
}

void recordModuleFinish(bool isFirstFinish) {
    raiseBestFinished(G);
    playMusic(V.startGameMusic, looped);
    saveGame();
    if (isFirstFinish) sendCommand(Command::addToFinishers, 1000);
    sendCommand(Command::getBestFinishedAccuracy, 2000);
}

void checkIfCertificatesEarned() {
    if (!V.hasQuestions()) return;
    for (int category = 1; category <= categoryCount; ++category) {
        // The questions of category 1 are in slot 2, hence the + 1.
        if (!awardCategoryCertificate(G, category, V.questions[category + 1].size())) continue;
        saveGame();
        sendCommand(Command::updateGvaluesEarnedOrPurchased);
    }
    if (moduleIsFinished()) recordModuleFinish(true);
}

// The record is reset and saved before the wait, so quitting within that second still leaves the
// module set back.
void startGameOver() {
    resetCurrentModule(G);
    saveGame();
    go2(1000, startGame);
}

void resetGame() {
    resetAllModules(G);
    saveGame();
    processFlags.startOver = false;
}

}  // namespace game
