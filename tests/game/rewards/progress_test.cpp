/*
 * Checks the progress and ranking screen by what it draws: the bars and totals, the way on to
 * connecting or to the achievements, and the ranking table with the player's own row. Most tests
 * launch with a prepared record, place a table in V.DB_rankList, open the screen and look for
 * texts and images. Bars and the row's band carry no text, so they are found by their fill colour.
 * Where a table is awaited, the tests play the part of the ranking client by setting
 * V.gettingRanking and its query counter themselves.
 */
#include "rewards_fixture.h"

namespace game {
namespace {

using Progress = RewardsTest;

// Three rows, of which the second has the nickname and score of the fixture's connected player.
// The stored table counts from 1, so [1] is the leader and [3] the last row.
RankingTable tableWith(const std::string& leader) {
    return {{"1", "167", "98.25", leader, "Lyon, Rhone", "0", "99000"},
            {"9999", "3", "75.0", "Ruthie", "Leeds", "0", "1200"},
            {"10000", "2", "50", "Boaz", "", "0", "800"}};
}

// The first of the group's descendants that passes the test.
Object findIn(Group group, const std::function<bool(Object)>& test) {
    // Goes depth first and tests a child before its own descendants. With no match it returns an
    // empty Object, which reads as false.
    for (const Object& child : group.children()) {
        if (test(child)) return child;
        if (const Object found = findIn(Group(child.handle()), test)) return found;
    }
    return {};
}

Object filledWith(Color color) {
    return findIn(V.G_progress, [color](Object object) { return object.fill() == color; });
}

Object ownRowBand() { return filledWith(white.withAlpha(0.25)); }

TEST_F(Progress, ShowsBarsAndTotalsAndStoresTheAccuracy) {
    // 200 of 300 is 66.66..., which is cut to 66.6 and not rounded up. Of 500 questions, 300
    // answered fill 0.6 of the 432 wide bar, and the 100 wrong ones 0.2.
    start(300, 200);
    open(progressAndRankingScreen);
    EXPECT_TRUE(showsText("MAIN Progress"));
    EXPECT_TRUE(showsText("200 of 300 correct (66.6%)"));
    EXPECT_TRUE(showsText("of 500 questions"));
    EXPECT_NEAR(filledWith({0, 1, 0}).width(), 0.6 * 432, 0.01);
    EXPECT_NEAR(filledWith(V.color5).width(), 0.2 * 432, 0.01);
    EXPECT_EQ(G.allModules_accuracy[1], 66.6);

    progressAndRankingScreen();
    wait(200);
    // Stopping the growth at 200 leaves the bar short for good: below 129.6, where the finished
    // one measures 259.2.
    cancelMeterTransitions();
    wait(2000);
    EXPECT_LT(filledWith({0, 1, 0}).width(), 0.3 * 432);
}

TEST_F(Progress, WithoutAnswersLeavesTheAccuracyAndOffersToConnect) {
    start(0, 0);
    // A value other than 0 shows that opening the screen without answers leaves the accuracy alone
    // instead of storing 0%.
    G.setAccuracy(40);
    open(progressAndRankingScreen);
    EXPECT_TRUE(showsText("0 of 0 correct (0%)"));
    EXPECT_EQ(G.accuracy, 40);
    EXPECT_FALSE(showsText("Ranking for"));
    tapText("Connect to Get...");
    waitForScreen("connectScreen");
}

TEST_F(Progress, DoesNotAskAChildOnAndroidToConnect) {
    options.game.device = "android";
    start(3, 2);
    G.ageRangeText = "under13";
    open(progressAndRankingScreen);
    EXPECT_FALSE(showsText("Connect to Get..."));
    EXPECT_GT(boundsOf("MAIN Progress").y, 0.2 * V.H);
}

TEST_F(Progress, AFinishedModuleShowsTheAchievementsFirstAndTheReaderLeaves) {
    start(499, 400);
    // The record is launched one answer short and the last is added here, so the module becomes
    // finished during play. 400 right of 500 then gives the 80% below.
    G.setNumberOfQuestionsAnswered(500);
    V.G_readBible = newGroup();
    progressAndRankingScreen();
    waitForScreen("achievementsScreen");
    EXPECT_FALSE(V.G_readBible);
    EXPECT_FALSE(showsImage("ach-shares2.png"));

    pressContinue();
    wait(2000);
    EXPECT_TRUE(showsText("400 of 500 correct (80%)"));
    EXPECT_FALSE(showsText("Connect to Get..."));
}

TEST_F(Progress, MarksTheLastRowWithThePlayersNicknameAndScore) {
    start(3, 2, true);
    V.DB_rankList = tableWith("Ruthie");
    // The leader is also named Ruthie, and with this score both of the first two rows fit the
    // player. The band has to lie on the later one, ranked 9999.
    V.DB_rankList[1].score = "1200";
    open(progressAndRankingScreen);
    EXPECT_TRUE(showsText("Ranking for MAIN Questions"));
    EXPECT_TRUE(showsText("(75%)"));
    EXPECT_TRUE(ownRowBand().screenBounds().contains(boundsOf("9999").center()));
    EXPECT_LT(boundsOf("10000").height, 0.8 * boundsOf("9999").height);

    // A score of 1201 matches no row of the table, so no band may be drawn.
    ++G.score;
    open(progressAndRankingScreen);
    EXPECT_FALSE(ownRowBand());
}

TEST_F(Progress, LongEntriesStayInsideTheirColumns) {
    start(3, 2, true);
    const std::string longName(40, 'W');
    const std::string longPlace(70, 'M');
    V.DB_rankList = tableWith(longName);
    V.DB_rankList[1].location = longPlace;
    V.DB_rankList[1].rank = "123456789";
    open(progressAndRankingScreen);
    EXPECT_LE(boundsOf(longName).right(), V.W);
    EXPECT_LE(boundsOf(longPlace).right(), V.W);
    EXPECT_LE(boundsOf("123456789").right(), boundsOf("167").x);
}

TEST_F(Progress, ShowsTheLastTableWhileANewOneIsOnItsWay) {
    start(3, 2, true);
    V.DB_rankList = tableWith("Naomi");
    open(progressAndRankingScreen);

    V.DB_rankList = {tableWith("Orpah")[1]};
    // While the flag is busy, the new data in V.DB_rankList must not be drawn. The screen keeps
    // the table it showed last, without the band and the profile pictures.
    V.gettingRanking = RankingFlag::busy;
    open(progressAndRankingScreen);
    EXPECT_TRUE(showsText("Naomi"));
    EXPECT_TRUE(showsImage("thinking.png"));
    EXPECT_FALSE(showsImage("defaultprofile.png"));
    EXPECT_FALSE(ownRowBand());

    V.DB_rankList = tableWith("Orpah");
    V.gettingRanking = RankingFlag::unset;
    // The screen is not opened again here: it has to notice by itself that the flag has changed
    // and redraw within this wait.
    wait(250);
    EXPECT_TRUE(showsText("Orpah"));
    EXPECT_FALSE(showsText("Naomi"));
    EXPECT_FALSE(showsImage("thinking.png"));
    EXPECT_TRUE(showsImage("defaultprofile.png"));
    EXPECT_TRUE(ownRowBand());
}

TEST_F(Progress, EmptiesTheTableWhenTheClientGivesUp) {
    start(3, 2, true);
    V.DB_rankList = tableWith("Naomi");
    V.gettingRanking = RankingFlag::busy;
    open(progressAndRankingScreen);
    // The flag stays busy, and the counter at its limit is what tells the screen that no table
    // will come. The headings remain and the old rows go.
    V.receivedRankPlayersAndGetRange = V.maxDBqueriesForRankings;
    wait(250);
    EXPECT_TRUE(showsText("Level & Accuracy"));
    EXPECT_FALSE(showsText("Naomi"));
    EXPECT_FALSE(showsImage("thinking.png"));
}

TEST_F(Progress, TheOwnRowStaysClearOfTheGameOverPanel) {
    start(500, 400, true);
    V.DB_rankList = tableWith("Naomi");
    // Makes ten rows. The row numbered 5 here is a copy of the player's entry and lands ninth, so
    // the band lies near the bottom of the table, close to the panel.
    for (int row = 0; row < 7; ++row) V.DB_rankList.add(tableWith("Naomi")[row == 5 ? 2 : 3]);
    processFlags.showAchievementScreenFirst = true;
    open(progressAndRankingScreen);
    pressContinue();
    wait(8000);
    EXPECT_TRUE(showsText("Naomi"));
    ASSERT_TRUE(ownRowBand());
    EXPECT_LT(V.rankings_D.screenBounds().bottom(),
              boundsOf("Play from the Start Again and Try to Beat Your Best Accuracy of 80%!").y);
}

TEST_F(Progress, NeverDrawsThePreviousModulesTable) {
    start(3, 2, true);
    V.DB_rankList = tableWith("Naomi");
    open(progressAndRankingScreen);

    // Choosing another module must drop the remembered table, although nothing has arrived to
    // replace it.
    open(chooseQuestionsScreen);
    tapImage("button2-john.png");
    waitForScreen("spinScreen");
    open(progressAndRankingScreen);
    EXPECT_TRUE(showsText("Ranking for JOHN Questions"));
    EXPECT_FALSE(showsText("Naomi"));
}

}  // namespace
}  // namespace game
