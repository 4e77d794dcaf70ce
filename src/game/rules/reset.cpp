/*
 * Puts the progress of one module or of all back to its start, while lives and gold are only ever
 * raised. resetAllModules fills the slots of all modules first and then runs resetCurrentModule
 * for the current one.
 */
#include "game/rules/reset.h"

#include "game/state/gamevars.h"

namespace game {

void raiseLivesAndGoldToDefaults(SavedRecord& record) {
    record.lives = std::max(record.lives, Economy::defaultLives);
    record.goldCoins = std::max(record.goldCoins, Economy::defaultGold);
}

void resetCurrentModule(SavedRecord& record) {
    record.setNumberOfQuestionsAnswered(0);
    record.setNumberOfQuestionsAnsweredRight(0);
    record.setQuestionCounters(firstQuestions());
    record.setLevel(1);
    raiseLivesAndGoldToDefaults(record);
    record.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin = 1;
}

void resetAllModules(SavedRecord& record) {
    record.registration = 0;
    record.levels = 1;
    record.allModules_level = Numbers::filled(moduleCount, 1);
    record.allModules_numberOfQuestionsAnswered = Numbers::filled(moduleCount, 0);
    record.allModules_numberOfQuestionsAnsweredRight = Numbers::filled(moduleCount, 0);
    record.allModules_accuracy = List<double>::filled(moduleCount, 0);
    record.allModules_questionCounterPerCategory = List<Numbers>::filled(moduleCount, firstQuestions());
    // Brings lives and gold up to their defaults too. It sets no accuracy itself, so the next line
    // does.
    resetCurrentModule(record);
    record.setAccuracy(0);
    // In the mirror alone: each module's slot keeps its best.
    record.bestFinishedAccuracy = 0;
    record.bestFinishedScore = 0;
}

}  // namespace game
