/*
 * Lets the game play one module by itself, offline and with developer options on, and then checks
 * the result in its state.
 */
#include "support/game_test.h"

namespace game {
namespace {

using SelfPlay = GameTest;

TEST_F(SelfPlay, WithPlentyItFinishesAModuleWithEveryAnswerRight) {
    constexpr int john = 2;
    launchToTitle([](SavedRecord& record) {
        record.makeModuleCurrent(john);
        record.registration = 1;
    });
    network->connected = false;
    options.game.developer = {.testAllQuestionsByPlayingThem = 1, .increaseGoldAndLives = true};
    launch();

    constexpr int mostMinutes = 120;
    // The bound keeps a game that got stuck from running on; the next line then names the screen
    // it stopped on.
    for (int minutes = 0; minutes < mostMinutes && !showsText("Game Over!"); ++minutes) wait(60'000);
    ASSERT_TRUE(showsText("Game Over!")) << "it stopped on " << V.currentScreen;
    EXPECT_EQ(G.numberOfQuestionsAnsweredRight, 207);
    EXPECT_EQ(G.certsEarned, "YYYYYY");
    EXPECT_EQ(G.bestFinishedAccuracy, 100);
}

}  // namespace
}  // namespace game
