// From the splash to the title: the router, the consent and the age gate, the intro, the house ad and the bot
// check.
#include "game/frame/startup.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The helpers build on each other: the consent comes first after a launch without a record, and
// accepting it leads to the intro. HouseAd shares them because the ad can come between the two.
class FirstScreens : public GameTest {
protected:
    void launchToConsent() {
        launch();
        waitForScreen("legalScreen");
    }

    void launchToIntro() {
        launchToConsent();
        tapText("Accept");
        wait(10);
        // Reached within 10 ms only if neither an ad nor a finished module comes first.
        ASSERT_EQ(V.currentScreen, "introScreen");
    }

    void tapEmptySpace(int times) {
        // Close to the left edge and at 30 percent of the height, where no button takes the touch.
        for (int tap = 0; tap < times; ++tap) driver->tap({3, 0.3 * V.H});
    }
};

TEST_F(FirstScreens, ANewPlayerReachesTheWheelWithoutANetworkAndComesBackToTheTitle) {
    // From here to the wheel no step may wait for a reply from the server.
    network->connected = false;
    launchToIntro();
    // With the 10 ms of the helper the lightning is looked for at about 1050 ms and must be gone
    // at 1150. The verse is still missing then and stands by 3650.
    wait(1040);
    EXPECT_TRUE(showsImage("lightning.png"));
    wait(100);
    EXPECT_FALSE(showsImage("lightning.png"));
    EXPECT_EQ(timesPlayed("thunder2.mp3"), 1);
    EXPECT_FALSE(showsText("Romans 12"));
    wait(2500);
    EXPECT_TRUE(showsText("Romans 12"));
    EXPECT_EQ(V.currentMusic, V.readBibleMusic);

    tapImage("continue.png");
    waitForScreen("connectScreen");
    tapText("Later");
    waitForScreen("titleScreen");
    tapText("Play!");
    for (const char* pane : {"tutorialPane", "tutorialPane2"}) {
        waitForScreen(pane);
        // Buttons ignore touches while a transition runs, so the pane needs time to arrive.
        wait(700);
        tapImage("continue.png");
    }
    waitForScreen("chooseQuestionsScreen");
    wait(500);
    tapImage("button2-john.png");
    waitForScreen("spinScreen");

    // The saved record now skips the consent, the intro and the tutorial. The count of sounds
    // starts anew with the launch, so 0 means that no second intro ran.
    launch();
    waitForScreen("connectScreen");
    EXPECT_EQ(timesPlayed("thunder2.mp3"), 0);
    EXPECT_EQ(G.shownTutorial, 1);
    EXPECT_EQ(G.currentQuestionsModule, "JOHN_");
}

TEST_F(FirstScreens, TheConsentReturnsUntilItIsAcceptedAndOnlyThenIsTheServerAsked) {
    launchToConsent();
    for (const char* link : {"Terms of Use", "Privacy Policy", "Terms of Use"}) {
        tapText(link);
        wait(300);
    }
    EXPECT_THAT(driver->pagesOpened(),
                ElementsAre(V.termsOfServiceLink, V.privacyPolicyLink, V.termsOfServiceLink));

    // Reading the linked pages is not accepting, so the next launch asks again and has sent
    // nothing to the server.
    launchToConsent();
    EXPECT_FALSE(processFlags.finallyFinishedInit);
    EXPECT_TRUE(network->requests.empty());
    tapText("Accept");
    wait(100);
    EXPECT_EQ(savedRecord().agreeToTerms, "yes");
    EXPECT_TRUE(processFlags.finallyFinishedInit);
    EXPECT_EQ(network->count(G.deviceID), 1);
}

TEST_F(FirstScreens, AFinishedModuleComesBeforeTheIntro) {
    launchToConsent();
    // Set while the consent waits, so the router finds the module finished when Accept hands
    // control to it.
    G.setNumberOfQuestionsAnswered(V.totalNumberOfQuestions);
    tapText("Accept");
    wait(1500);
    EXPECT_THAT(V.currentScreen, testing::AnyOf("achievementsScreen", "progressAndRankingScreen"));
    EXPECT_FALSE(V.G_intro);
}

TEST_F(FirstScreens, AnIntroThatIsCutShortLeavesNothingAndDoesNotComeBack) {
    // One interruption opens another screen over the intro, the other only raises the flag that a
    // restore is under way.
    const Action interruptions[] = {titleScreen, [] { processFlags.restoringGame = true; }};
    for (const Action& interrupt : interruptions) {
        // The moments fall before the lightning, while it shows, and between it and the verse, so
        // different steps of the intro are still pending.
        for (const double moment : {500, 1040, 2500}) {
            // An empty record brings the consent and the intro back for each round.
            writeDocument("game.json", "{}");
            launchToIntro();
            // Counted while the intro stands, so there must be fewer layers once it is gone.
            const std::size_t layers = stage().children().size();
            wait(moment);
            interrupt();
            wait(4000);
            EXPECT_FALSE(V.G_intro);
            EXPECT_FALSE(V.introInProcess);
            EXPECT_FALSE(showsImage("lightning.png") || showsImage("continue.png"));
            EXPECT_LT(stage().children().size(), layers);
            EXPECT_NE(V.currentMusic, V.readBibleMusic);
        }
    }
}

TEST_F(FirstScreens, ARouterThatRunsTwiceBuildsOneIntro) {
    launchToIntro();
    wait(1500);
    // The first thunder has already sounded at 1500 ms. A second intro would thunder again within
    // the 4000 ms that follow and make the count 2.
    continueAtStartUp();
    wait(4000);
    EXPECT_EQ(timesPlayed("thunder2.mp3"), 1);
}

TEST_F(FirstScreens, RestartsDoNotMultiplyTheDriftingCircles) {
    launch();
    for (int restart = 0; restart < 3; ++restart) {
        wait(300);
        startGame();
    }
    const std::size_t circles = V.G_movingCircles.children().size();
    wait(2000);
    // One source adds 10 circles in 2000 ms. If the launch and the three restarts each left one
    // running, there would be 40.
    EXPECT_EQ(V.G_movingCircles.children().size(), circles + 10);
}

// The empty taps add up across screens: 6 + 2 + 2 make 10, while the taps on the texts and on the
// sound icon do not count. The next one is the eleventh.
TEST_F(FirstScreens, TheEleventhTapOnEmptySpaceMakesASuspectUntilAQuestionIsAnswered) {
    launchToConsent();
    tapEmptySpace(6);
    tapText("Terms of Use");
    tapText("Accept");
    wait(500);
    tapEmptySpace(2);
    wait(3000);
    tapEmptySpace(2);
    titleScreen();
    waitForScreen("titleScreen");
    tapImage("button_soundon.png");
    EXPECT_EQ(G.botCount, 10);
    EXPECT_EQ(G.botSuspect, "NO");

    tapEmptySpace(3);
    EXPECT_EQ(savedRecord().botSuspect, "YES");
    // The last two of the three taps are no longer counted, because the watch ends with the
    // suspicion.
    EXPECT_EQ(G.botCount, 11);
    EXPECT_EQ(G.botScreen, "titleScreen");

    // One answer clears the player, but only the next visit to the title turns YES into WAS.
    G.setNumberOfQuestionsAnswered(1);
    titleScreen();
    EXPECT_EQ(savedRecord().botSuspect, "WAS");
    titleScreen();
    wait(100);
    // One request for YES and one for WAS. The second visit with WAS sends nothing more.
    EXPECT_EQ(network->count("bot_suspects"), 2);
}

TEST_F(FirstScreens, ALaterLaunchIsNotWatched) {
    launchToConsent();
    // The consent still stands open, so it is the second launch and not the consent that ends the
    // watch.
    launchToConsent();
    tapEmptySpace(12);
    EXPECT_EQ(G.botCount, 0);
}

TEST_F(FirstScreens, SelfPlayPressesItsWayThroughThem) {
    options.game.developer.testAllQuestionsByPlayingThem = 1;
    launch();
    // Set after the launch but before the router gets past the consent, so the ad comes next.
    V.adAtStartOfGame = "on";
    for (const char* screen : {"legalScreen", "adScreen", "introScreen", "connectScreen"})
        waitForScreen(screen);
    waitForScreen("titleScreen");
    EXPECT_EQ(G.auth_type, "FB");
    waitForScreen("chooseQuestionsScreen");
    EXPECT_EQ(G.clickedOurAd, "NO");
    EXPECT_EQ(G.shownTutorial, 1);

    // Right and wrong answers alternate.
    for (const int rightSoFar : {1, 1, 2}) {
        waitForScreen("questionScreen");
        waitForScreen("progressAndRankingScreen");
        EXPECT_EQ(G.numberOfQuestionsAnsweredRight, rightSoFar);
    }
}

TEST_F(FirstScreens, TheImportRunWritesTheQuestionFilesAndStaysOnTheSplash) {
    options.game.developer.saveQuestions = true;
    // The consent is given already, so nothing but the import can keep the game on the splash.
    writeDocument("game.json", R"({"agreeToTerms": "yes"})");
    launch();
    wait(5000);
    EXPECT_EQ(V.currentScreen, "splashScreen");
    EXPECT_EQ(readDocument("MAIN_categories.json"), readFile("questions/MAIN_categories.json"));
    EXPECT_TRUE(network->requests.empty());
}

class HouseAd : public FirstScreens {
protected:
    void openFromTitle() {
        launchToTitle([](SavedRecord& record) { record.registration = 1; });
        tapImage("button_moregames.png");
        waitForScreen("adScreen");
    }
};

TEST_F(HouseAd, AtTheStartItShowsOnceAfterTheConsent) {
    launchToConsent();
    V.adAtStartOfGame = "on";
    tapText("Accept");
    waitForScreen("adScreen");
    // The start is not finished while the ad is up. Closing it sends the player on to the intro.
    EXPECT_FALSE(processFlags.finallyFinishedInit);
    tapImage("closebuttonblack.png");
    waitForScreen("introScreen");
    EXPECT_EQ(savedRecord().clickedOurAd, "NO");
}

TEST_F(HouseAd, EachHalfOpensItsLinkAfterOneNotice) {
    openFromTitle();
    // Two quick taps must lead to one notice, which appears between 900 and 1100 ms. After it is
    // answered no second one may follow.
    driver->tap({V.MW, 0.8 * V.H});
    driver->tap({V.MW, 0.8 * V.H});
    wait(900);
    EXPECT_EQ(alertTitle(), "");
    wait(200);
    pressAlert("Okay");
    waitForScreen("titleScreen");
    EXPECT_EQ(alertTitle(), "");

    tapImage("button_moregames.png");
    // The upper half has the other link. Escape declines the notice, so no page opens and the ad
    // stays for another try.
    driver->tap({V.MW, 0.2 * V.H});
    driver->pressKey("escape");
    wait(2000);
    EXPECT_TRUE(showsImage("housead.jpg"));
    driver->tap({V.MW, 0.2 * V.H});
    pressAlert("Okay");
    wait(10);
    EXPECT_THAT(driver->pagesOpened(), ElementsAre(V.adLink2, V.adLink1));

    // Closing records NO for a player who opened nothing, but must not overwrite the YES of one
    // who did.
    tapImage("closebuttonblack.png");
    EXPECT_EQ(savedRecord().clickedOurAd, "YES");
}

TEST_F(HouseAd, TakenAwayByAnAlertItLeadsBackThroughTheRouterUnlessAScreenFollows) {
    openFromTitle();
    removeAd();
    waitForScreen("titleScreen");

    tapImage("button_moregames.png");
    removeAd();
    // With a screen already on its way, the removed ad must not bring the title up over it.
    go2(1, chooseQuestionsScreen);
    wait(2000);
    EXPECT_EQ(V.currentScreen, "chooseQuestionsScreen");
}

// Works the date picker with touches. The positions come from the texts on the screen, so the
// tests do not depend on a layout: March, 5 and 2026 stand in the band at the start, and the
// distance from March to April is the height of a row.
class AgeGate : public GameTest {
protected:
    void SetUp() override {
        options.game.device = "android";
        writeDocument("game.json", R"({"businessModel": 10})");
        launch();
        waitForScreen("birthdateEntryScreen");
        band = centerOf("March");
        rowHeight = centerOf("April").y - band.y;
        dayX = centerOf(" 5").x;
        yearX = centerOf("2026").x;
    }

    Point centerOf(const std::string& text) const {
        for (const drive::Shown& shown : driver->texts()) {
            if (shown.content == text) return shown.bounds.center();
        }
        // Marks the test as failed but lets it go on, so a point has to be returned.
        ADD_FAILURE() << "no text " << text;
        return {};
    }

    // Comes to rest before it lifts, at `endX`. Rows above 0 lead to earlier values.
    void dragRows(double x, double rows, std::optional<double> endX = {}) {
        const Point end{endX.value_or(x), band.y + rows * rowHeight};
        driver->touch(TouchPhase::began, {x, band.y});
        // The end point is sent twice, so the last move covers no distance and the wheel does not
        // run on.
        for (const Point point : {Point{x, band.y}, end, end}) {
            driver->touch(TouchPhase::moved, point);
            wait(16);
        }
        driver->touch(TouchPhase::ended, end);
        wait(200);
    }

    void flick(double x, double distance) {
        driver->drag({x, band.y}, {x, band.y + distance}, 80);
        // Leaves the wheel time to run out before the next touch.
        wait(4000);
    }

    void expectStored(int month, int day, int year) {
        tapText("Next");
        waitForScreen("legalScreen");
        const SavedRecord record = savedRecord();
        EXPECT_EQ(std::tuple(record.birthMonth, record.birthDay, record.birthYear),
                  std::tuple(month, day, year));
    }

    Point band;
    double rowHeight = 0, dayX = 0, yearX = 0;
};

TEST_F(AgeGate, RefusesThisYearAndStoresWhatStandsInTheBand) {
    tapText("Next");
    wait(100);
    EXPECT_EQ(timesPlayed("buzz.mp3"), 1);
    EXPECT_FALSE(G.birthYear);

    // This tap two rows below the band changes nothing. The drag of 13.2 rows settles on 13, so
    // 2026 becomes 2013, and 0.9 rows the other way settle on one, from 5 to 6. On 5 March 2026
    // someone born on 6 March 2013 is still 12.
    driver->tap({dayX, band.y + 2 * rowHeight});
    dragRows(yearX, 13.2);
    dragRows(dayX, -0.9);
    expectStored(3, 6, 2013);
    EXPECT_EQ(G.age, 12);
    EXPECT_EQ(G.ageRangeText, "7to12");
    EXPECT_FALSE(V.G_birthdateEntry);
}

TEST_F(AgeGate, AFlickStopsAtEitherEndAndFebruary31IsAccepted) {
    // The flick runs against January, so one row further is February. The days stop at 31 and the
    // years at 1905, and the day is not checked against the month.
    flick(band.x, 30);
    dragRows(band.x, -1);
    flick(dayX, -100);
    for (int times = 0; times < 5; ++times) flick(yearX, 100);
    expectStored(2, 31, 1905);
}

TEST_F(AgeGate, AFingerThatStraysToAnotherColumnDoesNotLockThePicker) {
    // The column where the touch began keeps it: March moves two rows to May, and the year stays
    // at 2026 although the finger lifts there. The next drag takes it to 2023.
    dragRows(band.x, -2, yearX);
    dragRows(yearX, 3);
    expectStored(5, 5, 2023);
}

}  // namespace
}  // namespace game
