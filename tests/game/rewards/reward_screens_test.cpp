/*
 * Follows the player through the screens that come after progress: level up, wisdom break,
 * achievements and then the wheel. The tests press the same buttons as a player and check the
 * screen reached, the saved record and the icon bar. Timing matters in several of them, since
 * levels are added and sounds started some time after a screen opens, and an early tap can
 * overtake them.
 */
#include "game/frame/counters.h"
#include "rewards_fixture.h"

namespace game {
namespace {

class RewardScreens : public RewardsTest {
protected:
    // From the progress screen to level 3, the seventh in all.
    void reachThirdLevel() {
        start(9, 8);
        // The level and the total are set before displayIcons, so the bar starts out with the old
        // level and has something to catch up with.
        G.setLevel(2);
        G.levels = 6;
        displayIcons();
        open(progressAndRankingScreen);
        pressContinue();
        waitForScreen("levelUpScreen");
    }
};

TEST_F(RewardScreens, LeadFromProgressThroughWisdomAndAchievementsToTheWheel) {
    reachThirdLevel();
    wait(2000);
    EXPECT_TRUE(showsText("Level 3"));
    EXPECT_EQ(savedRecord().level, 3);
    tapText("Great!");

    waitForScreen("wisdomBreakScreen");
    wait(1000);
    EXPECT_TRUE(
        showsText("John\n3:16, WEB -\n\nVerses chosen by\nPastor Elias Thornwood\n\n 16  For God so"));
    EXPECT_TRUE(showsText("1 / 366"));
    // The icon bar is hidden for the length of the wisdom break and has to be back at full alpha
    // on the next screen. Leaving the break also pays 3 gold.
    EXPECT_NEAR(V.G_icons.alpha(), hiddenAlpha, 0.001);
    EXPECT_EQ(savedRecord().wisdomBreakCounter, 1);
    const int gold = G.goldCoins;
    pressContinue();

    waitForScreen("achievementsScreen");
    EXPECT_EQ(G.goldCoins, gold + 3);
    EXPECT_EQ(V.G_icons.alpha(), 1);
    pressContinue();
    waitForScreen("spinScreen");
    EXPECT_FALSE(V.G_progress || V.G_levelUp || V.G_wisdomBreak || V.G_achievements);
}

TEST_F(RewardScreens, AnEarlyGreatUsesTheOldTotalAndTheLevelBadgeCatchesUp) {
    reachThirdLevel();
    // Tapped before the new level is counted, so the total is still 6 and the wisdom break, which
    // comes at 7, is passed over. The badge shows 2 until the count is done.
    tapText("Great!");
    wait(10);
    ASSERT_EQ(V.currentScreen, "achievementsScreen");
    EXPECT_EQ(V.levelText_D.text(), "2");
    wait(1500);
    EXPECT_EQ(V.levelText_D.text(), "3");

    // 3 and 7 make 10, the first level with two digits, and the plate has to grow with the text.
    addToLevel(7);
    wait(3000);
    EXPECT_EQ(V.levelText_D.text(), "10");
    EXPECT_GT(V.levelPlate_D.right(), V.levelText_D.right());
}

TEST_F(RewardScreens, TheWisdomBreakIsPassedOverWithoutAList) {
    reachThirdLevel();
    processFlags.WB.clear();
    wait(2000);
    tapText("Great!");
    waitForScreen("achievementsScreen");
    EXPECT_EQ(G.wisdomBreakCounter, 0);
}

TEST_F(RewardScreens, BadgesShowCompletionAndUrgeToShareUntilTheTargetIsMet) {
    options.game.device = "android";
    start(133, 10);
    // Just over half of one module reads 50%, and five answers more than the next one holds still
    // read 100%.
    G.setQuestionCounters({0, 1, V.questions[3].size() / 2 + 1, V.questions[4].size() + 5, 1, 1});
    G.setLevel(4);
    G.friendsInvited = 1;
    openAchievements();
    EXPECT_GT(boundsOf("50%").x, V.MW - 0.25 * V.W);
    EXPECT_GT(boundsOf("100%").x, V.MW);
    EXPECT_TRUE(showsImage("ach-shares2.png"));

    tapImage("ach-shares.png");
    wait(10);
    pressAlert("Send");
    wait(2500);
    EXPECT_FALSE(showsImage("ach-shares2.png"));
    EXPECT_LT(boundsOf("2").x, V.MW);

    tapImage("ach-shares.png");
    wait(10);
    EXPECT_THAT(alertTitle(), testing::StartsWith("Share"));
}

TEST_F(RewardScreens, TheSecondTrackDoesNotFollowThePlayerToTheNextScreen) {
    start(3, 2);
    openAchievements();
    wait(2000);
    EXPECT_EQ(timesPlayed("bonus.mp3"), 1);

    openAchievements();
    // The first visit shows that the track has started by 4000 after opening. This one leaves at
    // 3200, before it is due, so the count must stay at 1.
    wait(1200);
    pressContinue();
    wait(3000);
    EXPECT_EQ(timesPlayed("bonus.mp3"), 1);
}

TEST_F(RewardScreens, SelfPlayTakesTheLevelsAndBuildsNoScreen) {
    start(9, 8);
    processFlags.testAllQuestionsByPlayingThem = 1;
    // In self-play the levels are still added and the game goes on to the wheel, though no group
    // is built. The achievements likewise have to call their follow-up, or the run would stop
    // there.
    levelUpScreen(3);
    wait(1900);
    EXPECT_EQ(V.currentScreen, "spinScreen");
    EXPECT_EQ(G.level, 3);

    bool wentOn = false;
    achievementsScreen([&wentOn] { wentOn = true; });
    askForShare();
    EXPECT_FALSE(V.G_levelUp || V.G_achievements || driver->alert());
    wait(1000);
    EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace game
