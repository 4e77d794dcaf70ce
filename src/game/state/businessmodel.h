// Saved records outlive versions of the game. Each carries the business model that it was made under, and
// every start brings the record and the options in line with that.
#pragma once

namespace game {

inline constexpr int currentBusinessModel = 35;

// Set for the current model only.
struct BusinessModelOptions {
    bool allBibleBooksAvailableAfterPressingPlay = false;
    bool dontShowGoldRewardAdButton = false;
    bool dontShowNeutralAgeScreen = false;
    bool allowConversionOfGoldToLives = false;
};

// The values of G.migratedFromOriginalVM.
enum Migration { noMigration, migrationDue, migrationDone };

struct BusinessModelOutcome {
    bool sendEarnedRecord = false;
};

[[nodiscard]] BusinessModelOutcome setBusinessModelAndOptions();

// Older records hold a category's former name. Saves when it changed something.
void makeSureFoodAndWineIsNowFoodAndDrink();

}  // namespace game
