/*
 * Plays the modules from the chooser to the game over through `Journey`, with restarts and one
 * connection on the way, and then checks the saved record against the tally and the turns that
 * were seen.
 */
#include "journeys/journey.h"

namespace game {
namespace {

// Under the sanitizers one module is enough, and the shortest at that.
const Numbers modulesToPlay = SARELUNE_SANITIZE ? Numbers{2} : Numbers{2, 1, 3, 4, 5, 6, 7};

TEST_F(Journey, ANewPlayerFinishesEveryModule) {
    startAsNewPlayer();
    for (const int module : modulesToPlay) {
        chooseModule(module);
        for (int round = 1; !moduleIsPlayedOut(); ++round) {
            if (round % 150 == 0) relaunch();
            // `modulesToPlay[1]` is the first module played, as lists count from 1, so this
            // happens in one module only.
            if (round == 200 && module == modulesToPlay[1]) connect();
            playRound();
        }
        // Modules 3 and 6 are also reopened at their achievements, not just at the wheel.
        if (module % 3 == 0) relaunch();
        leaveFinishedModule();
    }

    const SavedRecord saved = savedRecord();
    requireTallyAgrees(saved);
    requireNothingMissing();
    for (const int module : modulesToPlay) {
        const ModuleTally& counted = tally.modules[module];
        EXPECT_EQ(saved.allModules_certsEarned[module], "YYYYYY");
        EXPECT_EQ(counted.answered(), V.questionModulesAvailable_numberOfQuestions[module]);
        // Integer division cuts off: 2 right of 3 give 666, and so 66.6, not 66.7.
        const int perMille = 1000 * counted.right / counted.answered();
        EXPECT_DOUBLE_EQ(saved.allModules_accuracy[module], perMille / 10.0);
        EXPECT_DOUBLE_EQ(saved.allModules_bestFinishedAccuracy[module], perMille / 10.0);
    }

    EXPECT_EQ(timesSeen["certificate"], 6 * modulesToPlay.size());

    for (const auto& [turn, times] : timesSeen) RecordProperty(turn, times);
    // One module alone need not bring up every turn listed below.
    if (modulesToPlay.size() < moduleCount) return;
    for (const char* turn :
         {"bibleicon.png", "time.png", "bomb.png", "bolt.png", "show me", "time-out", "reader", "try again",
          "last pane", "free gold", "out of gold", "trade", "next day", "relaunch", "wisdom break",
          "Game Rating", "Share with Friends", "Certificate Available!"})
        EXPECT_GT(timesSeen[turn], 0) << "the journey never came to: " << turn;
}

}  // namespace
}  // namespace game
