/*
 * Brings the record in G and the options in V in line with the current business model.
 * setBusinessModelAndOptions takes one branch by the model stored in the record, and only
 * applyCurrentModel writes the current number into it. The record must be loaded before the call,
 * since the choice rests on it.
 */
#include "game/state/businessmodel.h"

#include <algorithm>

#include "game/state/savedgame.h"
#include "game/state/variables.h"

namespace game {
namespace {

constexpr int earlierGameModel = 6;
constexpr int severalModulesModel = 15;

bool isSingleModuleModel(int model) { return model >= 7 && model <= 14; }

// Such a record has its progress in the mirror alone, where the next module change would overwrite it.
void adoptSingleModuleProgress() {
    // Only slot 1 is filled here, so a record that stands on another module is left as it is.
    if (G.currentQuestionsModuleNumber != 1) return;
    G.copyMirrorIntoSlot(1);
    // Taking the larger value keeps the total from dropping below the level of the module in play.
    G.levels = std::max(G.levels, G.level);
}

bool isAdTestAccount() {
    // The nickname counts on iOS only, the email on every platform.
    return (G.onIos() && std::ranges::count(V.adTestNicknames, G.nickName) > 0) ||
           std::ranges::count(V.adTestEmails, G.email) > 0;
}

void applyCurrentModel() {
    V.allBibleBooksAvailableAfterPressingPlay = true;
    V.dontShowGoldRewardAdButton = true;
    V.dontShowNeutralAgeScreen = true;
    V.allowConversionOfGoldToLives = true;
    G.ageRangeText = "13plus";
    G.businessModel = currentBusinessModel;
    if (isAdTestAccount()) processFlags.adTest = true;
    saveGame();
}

void rename(Texts& texts, const std::string& oldName, const std::string& newName) {
    // Once the old name is gone there is no match and no save, so repeated calls do no harm.
    if (const auto position = texts.positionOf(oldName)) {
        texts[*position] = newName;
        saveGame();
    }
}

}  // namespace

BusinessModelOutcome setBusinessModelAndOptions() {
    // Setting migrationDue makes this test fail from then on, so a later call with model 6 reaches
    // applyCurrentModel.
    if (G.businessModel == earlierGameModel && G.migratedFromOriginalVM == noMigration) {
        G.migratedFromOriginalVM = migrationDue;
        G.shownTutorial = 0;
        G.DB_id = "0";
        adoptSingleModuleProgress();
    } else if (isSingleModuleModel(G.businessModel)) {
        adoptSingleModuleProgress();
    } else if (G.businessModel == severalModulesModel && G.questionModulesUnlocked.size() > 1) {
        // Returns with the options in V still unset. A record of this model with one unlocked
        // module or none goes to applyCurrentModel instead.
        return {.sendEarnedRecord = true};
    } else {
        applyCurrentModel();
    }
    return {};
}

void makeSureFoodAndWineIsNowFoodAndDrink() {
    rename(G.achievementLabels, "Food & Wine", "Food & Drink");
    rename(G.certText, "FOOD & WINE", "FOOD & DRINK");
    rename(G.filenamesSuffixes, "foodandwine", "foodanddrink");
}

}  // namespace game
