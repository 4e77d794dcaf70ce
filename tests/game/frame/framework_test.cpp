/*
 * Exercises buttons, transitions, restarts, page reports, queued alerts and startup through a
 * scripted driver and a recorded network. The Framework tests begin on a launched title whose
 * groups have been cleared, so the groups and rectangles they add are the only ones in play. The
 * Startup tests set their options first and launch for themselves, because size, notch and device
 * are read at the launch. Time passes in wait(), and many checks depend on which side of a
 * duration they fall.
 */
#include "game/frame/alerts.h"
#include "game/frame/startup.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Framework : public GameTest {
protected:
    void SetUp() override {
        launchToTitle();
        clearAllGroups();
    }
};

TEST_F(Framework, AButtonActsOnceAndOnlyWhileNothingHoldsItBack) {
    const Object button = newRect(stage(), {100, 100, 50, 50});
    std::vector<TouchPhase> heard;
    fw_buttonTouch(button, [&](const Touch& touch) { heard.push_back(touch.phase); });

    // Each of the two taps meets one obstacle: the first lands while the slide runs, and after 700
    // ms the slide is over, so the second is held back by restoringGame alone.
    groupsIn({{Move::slide, newGroup()}});
    driver->tap({110, 110});
    wait(700);
    processFlags.restoringGame = true;
    driver->tap({110, 110});
    processFlags.restoringGame = false;
    EXPECT_TRUE(heard.empty());

    // The drag starts inside and leaves, which gives began and cancelled. The tap at 150,150 lies
    // on the far corner of a button that spans 100 to 150 and adds nothing, so that edge counts as
    // outside. The last tap gives began and ended.
    driver->drag({110, 110}, {300, 300}, 100);
    driver->tap({150, 150});
    driver->tap({110, 110});
    EXPECT_THAT(heard,
                ElementsAre(TouchPhase::began, TouchPhase::cancelled, TouchPhase::began, TouchPhase::ended));
}

TEST_F(Framework, ATransitionEndsEvenWhenItsGroupsAreRemovedOnTheWay) {
    // An empty group has nothing to move, so no transition may start that nobody would end.
    groupsOut({{Move::slide, Group()}});
    EXPECT_FALSE(transitionIsRunning());

    const Group coming = newGroup();
    const Group going = newGroup();
    const Group fading = newGroup();
    groupsIn({{Move::slide, coming}});
    groupsOut({{Move::slide, going}, {Move::fadeAndStay, fading}});
    coming.remove();
    going.remove();
    wait(600);
    EXPECT_TRUE(V.transitionOutStatus) << "the shorter fade must not end the status early";
    wait(60);
    EXPECT_FALSE(transitionIsRunning());
    // fadeAndStay hides its group but leaves it in place, so the handle stays valid with alpha 0.
    EXPECT_TRUE(fading);
    EXPECT_EQ(fading.alpha(), 0);
}

TEST_F(Framework, ClearingWaitsForTheTransitionAndLeavesNoScreen) {
    int arrivals = 0;
    replaceScreenGroup(V.G_wisdomBreak);
    groupsIn({{Move::slide, replaceScreenGroup(V.G_levelUp, V.H), [&] { ++arrivals; }}});
    bool wentOn = false;
    // Called in the middle of a slide, so the callback is held back until the slide is over,
    // between 600 and 800 ms. The slide's own arrival callback must still run exactly once.
    clearAllGroups([&] { wentOn = true; });
    wait(600);
    EXPECT_FALSE(wentOn);
    wait(200);
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(arrivals, 1);
    for (const Group& group : V.allScreenGroups()) EXPECT_FALSE(group);
}

TEST_F(Framework, ARestartLeavesNothingBehindAndKeepsWhatWasSaved) {
    const Group screen = replaceScreenGroup(V.G_achievements);
    showPleaseWait("Please wait...");
    G.score = 5;
    saveGame();
    // Never saved, so the restart must read back 5 and drop the 6.
    G.score = 6;
    startGame();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(showsText("Please wait..."));
    EXPECT_EQ(G.score, 5);
    EXPECT_EQ(V.currentScreen, "splashScreen");
}

TEST_F(Framework, ThePageFunnelClimbsAndStartsAgainOnceAfterTheFirstSpin) {
    G.page = page::spin;
    reportPage(page::wisdomBreak);
    EXPECT_EQ(G.page, page::spin) << "there is no server id yet";

    G.DB_id = "123";
    // A report is not always a request: these four lead to two updates, and the saved record ends
    // on the last page.
    for (const double reached : {page::title, page::title, page::intro, page::tutorial}) {
        reportPage(reached);
        wait(20);
    }
    EXPECT_EQ(network->count("SET page"), 2);
    EXPECT_EQ(savedRecord().page, page::tutorial);
}

TEST_F(Framework, QueuedAlertsComeOneAfterAnotherEachWithItsOwnAnswer) {
    std::vector<int> answers;
    const auto note = [&](int button) { answers.push_back(button); };
    showAlert("First", "", {"a", "b"}, note);
    showAlert("Second", "", {"a"});
    showAlert("Third", "", {"a"}, note);
    // Buttons are numbered from 1, so "b" answers 2. The second alert has no callback and adds
    // nothing to the answers, and escape on the third gives alertCancelled.
    pressAlert("b");
    wait(20);
    EXPECT_EQ(alertTitle(), "Second");
    pressAlert("a");
    wait(20);
    driver->pressKey("escape");
    wait(20);
    EXPECT_THAT(answers, ElementsAre(2, alertCancelled));
    EXPECT_FALSE(driver->alert());
}

using Startup = GameTest;

// 800 / 450 is 1.7778 and keeps the full size, 0.05 * 800 = 40. 667 / 375 is 1.7787, just tall
// enough to shrink to 28.014. A notch shrinks the first size too, to 33.6.
TEST_F(Startup, TheMainFontIsSmallerOnTallOrNotchedScreens) {
    for (const auto& [size, notch, factor] :
         {std::tuple(Size{450, 800}, 0, 1.0), {{375, 667}, 0, 0.84}, {{450, 800}, 30, 0.84}}) {
        options.game.size = size;
        options.game.notch = notch;
        launch();
        EXPECT_DOUBLE_EQ(V.mainFontSize, 0.05 * size.height * factor);
    }
}

TEST_F(Startup, ResumingOnALaterDayRefillsLivesAndClearsTheBadge) {
    options.game.device = "ios";
    launchToTitle([](SavedRecord& record) { record.lives = 0; });
    // Set after the launch, so only the resume can have cleared it.
    setAppBadge(2);
    driver->suspend();
    driver->setDate({2026, 3, 6});
    driver->resume();
    EXPECT_EQ(savedRecord().lives, 3);
    EXPECT_EQ(appBadge(), 0);

    // A second resume without a suspend between is the same event again.
    G.lives = 0;
    setAppBadge(1);
    driver->setDate({2026, 3, 7});
    driver->resume();
    EXPECT_EQ(G.lives, 0);
    EXPECT_EQ(appBadge(), 1);
}

TEST_F(Startup, ARestartAsksForAServerIdOnlyOnceInAProcess) {
    options.game.device = "android";
    launch();
    wait(100);
    startGame();
    wait(100);
    EXPECT_EQ(network->count("SELECT id, email FROM players WHERE deviceID"), 1);

    // The request log starts afresh with each launch, so a count of 1 here is a new query and not
    // the earlier one.
    launch();
    wait(100);
    EXPECT_EQ(network->count("SELECT id, email FROM players WHERE deviceID"), 1)
        << "a new process asks again";
}

}  // namespace
}  // namespace game
