// The title screen with its icons and hidden gestures, and the tutorial and the chooser that Play! leads to.
#include <algorithm>
#include <set>

#include "game/state/text.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The helpers also serve the tutorial and the chooser. Several tests change the game state
// directly and then revisit the title, because its icons and texts are chosen when it is built.
class Title : public GameTest {
protected:
    void tapIcon(const std::string& name) {
        tapImage("button_" + name + ".png");
        wait(300);
    }

    void tapRepeatedly(const std::string& text, int times) {
        for (int tap = 0; tap < times; ++tap) tapText(text);
    }

    void revisit() {
        titleScreen();
        waitForScreen("titleScreen");
    }

    // A group handle is false once its group is gone, so 1 means that only the current screen
    // stands and 2 that an old one was left behind.
    static long screensStanding() {
        return std::ranges::count_if(V.allScreenGroups(),
                                     [](Group group) { return static_cast<bool>(group); });
    }
};

// A tutorial not yet shown comes first, even without lives. With it shown and lives left, the
// chooser opens at level 9 as well as at 10.
TEST_F(Title, PlayLeadsToTheTutorialTheChooserOrMoreLives) {
    const struct {
        int shownTutorial, lives, levels;
        const char* screen;
    } cases[] = {
        {0, 0, 1, "tutorialPane"}, {1, 3, 9, "chooseQuestionsScreen"}, {1, 3, 10, "chooseQuestionsScreen"}};
    launchToTitle();
    for (const auto& [shownTutorial, lives, levels, screen] : cases) {
        G.shownTutorial = shownTutorial;
        G.lives = lives;
        G.levels = levels;
        tapText("Play!");
        waitForScreen(screen);
        revisit();
    }

    // The tutorial counts as shown since the last case, so only the missing lives decide. The shop
    // opens over the title, which stays.
    G.lives = 0;
    G.setNumberOfQuestionsAnswered(8);
    revisit();
    EXPECT_EQ(V.currentMusic, V.moneyMusic);
    tapText("Play!");
    wait(1000);
    EXPECT_TRUE(V.G_shop);
    EXPECT_TRUE(V.G_title);
}

TEST_F(Title, EveryOtherScreenLeavesWhenALateReplyOpensIt) {
    launchToTitle();
    // The first entry names its type so that the list has one element type, which a lambda and a
    // function would not give it.
    for (const Action& open : {Action([] { levelUpScreen(2); }), Action(wisdomBreakScreen)}) {
        open();
        wait(1500);
        ASSERT_NE(V.currentScreen, "titleScreen");
        // Opens the title directly, without the way out that the other screen would take by
        // itself.
        revisit();
        wait(100);
        EXPECT_EQ(screensStanding(), 1);
    }
}

TEST_F(Title, TheSwitchesShowTheRecordAndChangeIt) {
    launchToTitle([](SavedRecord& record) {
        record.translation = "KJV";
        record.musicOn = 0;
    });
    // An icon is named after the present state and a tap changes it: the first round turns KJV to
    // NASB, music on and sound off, and the second finds the opposite icons and turns all three
    // back.
    for (const char* icon : {"kjv", "musicoff", "soundon"}) tapIcon(icon);
    const SavedRecord saved = savedRecord();
    EXPECT_EQ(std::tuple(saved.translation, saved.musicOn, saved.soundOn), std::tuple("NASB", 1, 0));
    EXPECT_EQ(timesPlayed(V.startGameMusic), 1);
    EXPECT_EQ(channelVolume(V.musicChannel), V.defaultMusicLevel);

    for (const char* icon : {"web", "musicon", "soundoff"}) tapIcon(icon);
    EXPECT_EQ(std::tuple(G.translation, G.musicOn, G.soundOn), std::tuple("KJV", 0, 1));
    EXPECT_EQ(channelVolume(V.musicChannel), 0);
}

TEST_F(Title, TheOtherIconsDoTheirJobOnEachDevice) {
    for (const char* device : {"simulator", "ios", "android"}) {
        SCOPED_TRACE(device);
        options.game.device = device;
        launchToTitle([](SavedRecord& record) {
            record.registration = 1;
            record.auth_type = "FB";
            record.clickedBMR = "";
        });
        // Not every device asks at this point, so the alert is answered only if there is one.
        if (driver->alert()) pressAlert("Allow");

        tapIcon("brenmoorchat");
        tapIcon("privacypolicy");
        wait(1000);
        // The help desk page comes last although its icon was tapped first, so it opens later than
        // the 300 ms that tapIcon waits.
        EXPECT_THAT(driver->pagesOpened(), ElementsAre(V.privacyPolicyLink, V.helpDeskLink));
        EXPECT_EQ(savedRecord().clickedBMR, "YES");

        for (const char* share : {"deviceshare", "fbshare"}) {
            tapIcon(share);
            wait(1000);
            EXPECT_TRUE(driver->alert()) << share;
            driver->pressKey("escape");
            // Another alert may follow the closed one, and the second escape takes it away before
            // the next icon is tapped.
            wait(5000);
            driver->pressKey("escape");
        }

        tapIcon("moregames");
        waitForScreen("adScreen");
        tapImage("closebuttonblack.png");
        waitForScreen("titleScreen");

        tapIcon("progress");
        waitForScreen("progressAndRankingScreen");
        EXPECT_FALSE(V.G_title);
        revisit();
        tapIcon("tutorial");
        waitForScreen("tutorialPane");
    }
}

TEST_F(Title, ForAnAdTesterTheTutorialIconShowsAnAdAndHoldsTheProgressIconBack) {
    launchToTitle();
    processFlags.adTest = true;
    // For an ad tester this icon opens an ad. The progress icon is ignored right after the ad has
    // been closed and works again 2000 ms later.
    tapIcon("tutorial");
    driver->pressKey("escape");
    tapIcon("progress");
    EXPECT_EQ(V.currentScreen, "titleScreen");
    wait(2000);
    tapIcon("progress");
    EXPECT_EQ(V.currentScreen, "progressAndRankingScreen");
}

TEST_F(Title, NotificationsWaitForAServerIdEvenAfterItIsLeft) {
    options.game.device = "android";
    launchToTitle();
    tapIcon("progress");
    wait(3000);
    // Three seconds on another screen without an id must not use up the one request of the
    // session. Once the id is there it follows within a second, so the wait outlives the title.
    EXPECT_FALSE(processFlags.askForNotificationsOnlyOncePerSession);
    G.DB_id = "4711";
    wait(1000);
    EXPECT_TRUE(processFlags.askForNotificationsOnlyOncePerSession);
}

// Without an account, the login icons show on Android for players of 13 and over. An account that
// includes FB turns the login icon into the share icon, also in a list such as "EMAIL,FB".
// Deleting the account is offered only on iOS, and only with an account.
TEST_F(Title, TheAccountIconsDependOnTheDeviceTheAccountAndTheAge) {
    using Icons = std::set<std::string>;
    const struct {
        const char* platform;
        int registration;
        const char* auth_type;
        const char* ageRange;
        Icons shown;
    } cases[] = {
        {"android", 0, "", "13plus", {"emailicon", "fbicon"}},
        {"android", 0, "", "7to12", {}},
        {"android", 1, "EMAIL", "13plus", {"fbicon"}},
        {"android", 1, "FB", "13plus", {"fbshare"}},
        {"ios", 0, "", "13plus", {}},
        {"ios", 1, "EMAIL", "13plus", {"fbicon", "deleteaccount"}},
        {"ios", 1, "EMAIL,FB", "13plus", {"fbshare", "deleteaccount"}},
    };
    options.game.device = "android";
    launchToTitle();
    // The game is launched once, as Android. The cases only change the state, so the platform has
    // to be read again at each visit.
    for (const auto& [platform, registration, auth_type, ageRange, expected] : cases) {
        G.platform = platform;
        G.registration = registration;
        G.auth_type = auth_type;
        G.ageRangeText = ageRange;
        revisit();
        Icons shown;
        for (const std::string icon : {"emailicon", "fbicon", "fbshare", "deleteaccount"}) {
            if (showsImage(icon + ".png")) shown.insert(icon);
        }
        EXPECT_EQ(shown, expected) << platform << ' ' << auth_type << ' ' << ageRange;
    }
}

TEST_F(Title, AFailedSocialLoginCanBeTriedAgainAndTheEmailIconOpensTheForm) {
    options.game.device = "android";
    launchToTitle();
    // The second round fails if a cancelled login leaves the icon locked.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapImage("fbicon.png");
        wait(500);
        pressAlert("Cancel");
        wait(2000);
        while (driver->alert()) driver->pressKey("escape");
    }
    tapImage("emailicon.png");
    waitForScreen("emailRegistrationScreen");
}

TEST_F(Title, DeletingTheAccountTakesTwoYeses) {
    launchToTitle([](SavedRecord& record) {
        record.auth_type = "EMAIL";
        record.DB_id = "4711";
    });
    for (const char* secondAnswer : {"NO", "YES"}) {
        // Lets the requests of the start and of the round before finish, so that only a deletion
        // can raise the count.
        wait(5000);
        const std::size_t requests = network->requests.size();
        tapIcon("deleteaccount");
        pressAlert("YES");
        wait(10);
        EXPECT_EQ(alertTitle(), "Are you sure?");
        pressAlert(secondAnswer);
        wait(10);
        // The std::string makes this a comparison of the texts and not of two pointers.
        EXPECT_EQ(network->requests.size() > requests, secondAnswer == std::string("YES"));
    }
}

TEST_F(Title, TwelveTapsOnTheNameLeaveOneLifeAndNoGold) {
    launchToTitle();
    // Six and six make twelve, but the name and the version are counted apart, so nothing happens.
    // The six taps on the name survive the revisit: five more make 11, and the next is the
    // twelfth.
    tapRepeatedly("Sarelune", 6);
    tapRepeatedly("Version", 6);
    revisit();
    tapRepeatedly("Sarelune", 5);
    EXPECT_EQ(G.lives, V.defaultLives);

    tapText("Sarelune");
    EXPECT_EQ(std::pair(savedRecord().lives, savedRecord().goldCoins), std::pair(1, 0));
    pressAlert("OK");
    // The count starts again after the twelfth tap, so 11 more stay without effect.
    tapRepeatedly("Sarelune", 11);
    EXPECT_EQ(alertTitle(), "");
}

TEST_F(Title, TwelveTapsOnTheVersionOrTheSubtitleLeaveTheLastQuestions) {
    launchToTitle([](SavedRecord& record) { record.setCertsEarned("YNNNNN"); });
    // Each counter is set to the size of its category, so its last question comes next. That
    // leaves one question in each of the five categories and takes back the certificate, since the
    // module is no longer complete.
    tapRepeatedly("Version", 12);
    pressAlert("OK");
    for (int slot = firstCategorySlot; slot <= wheelSlotCount; ++slot)
        EXPECT_EQ(savedRecord().questionCounterPerCategory[slot], V.questions[slot].size());
    EXPECT_EQ(G.allModules_numberOfQuestionsAnswered[1], V.totalNumberOfQuestions - 5);
    EXPECT_EQ(G.certsEarned, noCertificates);

    // Questions are numbered from 1. The subtitle sets a counter to the size less 14, which leaves
    // 15 questions: of 100 it gives 86. With two questions that would be -12, so the counter is
    // held at 1.
    V.questions[2] = {V.questions[2][1], V.questions[2][2]};
    V.gameSubtitle = "A subtitle";
    revisit();
    tapRepeatedly("A subtitle", 12);
    EXPECT_EQ(G.questionCounterPerCategory[2], 1) << "a short category starts at its first question";
    EXPECT_EQ(G.questionCounterPerCategory[3], V.questions[3].size() - 14);
}

using Tutorial = Title;

TEST_F(Tutorial, TheFadingTitleTakesNoTouchAndClosingDoesNotCountAsShown) {
    launchToTitle([](SavedRecord& record) { record.shownTutorial = 0; });
    tapText("Play!");
    // Early enough that the title is still fading out below the pane. Neither Play! nor an icon
    // may start anything, and the pane must be the same group as before.
    wait(250);
    const Group pane = V.G_tutorial;
    tapText("Play!");
    tapIcon("moregames");
    EXPECT_EQ(V.G_tutorial, pane);
    EXPECT_EQ(V.currentScreen, "tutorialPane");

    tapImage("continue.png");
    waitForScreen("tutorialPane2");
    EXPECT_FALSE(showsText("How to Play"));
    // Closing the last pane is not the same as going on from it, so the tutorial will come again
    // at the next Play!.
    tapImage("closebutton.png");
    waitForScreen("titleScreen");
    EXPECT_EQ(G.shownTutorial, 0);
    EXPECT_EQ(screensStanding(), 1);
}

TEST_F(Tutorial, BothPanesFitAboveTheirContinueButtonOnShortAndTallScreens) {
    const auto boundsOf = [this](const std::vector<drive::Shown>& shown, const std::string& part) {
        const auto found = std::ranges::find_if(
            shown, [&](const drive::Shown& thing) { return contains(thing.content, part); });
        // Reports a missing part but does not stop the test, so an empty rectangle is returned
        // instead of dereferencing the end.
        EXPECT_NE(found, shown.end()) << part;
        return found == shown.end() ? Rect{} : found->bounds;
    };
    // A short phone, a tall one and a wide tablet, which press the panes in different ways.
    for (const Size size : {Size{360, 480}, Size{390, 844}, Size{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        options.game.size = size;
        launchToTitle([](SavedRecord& record) { record.shownTutorial = 0; });
        tapText("Play!");
        waitForScreen("tutorialPane");
        wait(700);
        const Rect button = boundsOf(driver->images(), "continue.png");
        const Rect lastLesson = boundsOf(driver->texts(), "Level up ONLY");
        // The text has to end above both the button and 88 percent of the height, which is 422.4
        // on a screen of 480.
        EXPECT_LT(lastLesson.bottom(), std::min(0.88 * V.H, button.y));
        EXPECT_GE(boundsOf(driver->texts(), "How to Play").y, 0);

        tapImage("continue.png");
        waitForScreen("tutorialPane2");
        wait(700);
        const Rect subheading = boundsOf(driver->texts(), "Completion Certificates");
        const Rect explanation = boundsOf(driver->texts(), "After you Connect");
        const Rect sample = boundsOf(driver->images(), "certificate_yourname.jpg");
        // The certificate gets the room between the two texts, so it must shrink on a short screen
        // instead of covering either of them.
        EXPECT_GE(sample.y, subheading.bottom());
        EXPECT_LE(sample.bottom(), explanation.y);
        EXPECT_LE(sample.width, 0.9 * V.W + 1);
        EXPECT_LE(explanation.bottom(), boundsOf(driver->images(), "continue.png").y);
    }
}

// Opens the chooser directly and waits for it to arrive, so these tests do not depend on what
// Play! decides.
class Chooser : public Title {
protected:
    void openChooser() {
        chooseQuestionsScreen();
        wait(600);
    }

    void choose(const std::string& module) {
        openChooser();
        tapImage("button2-" + module + ".png");
        waitForScreen("spinScreen");
    }
};

// 2 right of 3 shows as 66.6, so the percentage is cut off and not rounded to 66.7. A module
// without answers shows only its number of questions.
TEST_F(Chooser, ShowsEachModulesProgressAndKeepsItThroughAChange) {
    launchToTitle([](SavedRecord& record) {
        record.setNumberOfQuestionsAnswered(3);
        record.setNumberOfQuestionsAnsweredRight(2);
        record.setQuestionCounter(4, 4);
        record.allModules_numberOfQuestionsAnswered[4] = 1;
        record.allModules_certsEarned[5] = "N";
    });
    openChooser();
    for (const char* label :
         {"3 of 500 (66.6% Right)", "1 of 222 (0% Right)", "207 Questions", "300 Questions"})
        EXPECT_TRUE(showsText(label)) << label;

    // Filled so that the change of module can be seen to clear them, because a ranking belongs to
    // one module.
    V.DB_rankList = V.lastDisplayedRanking = {{.rank = "1"}};
    choose("genesis");
    EXPECT_EQ(savedRecord().currentQuestionsModule, "GENESIS_");
    EXPECT_EQ(V.totalNumberOfQuestions, 544);
    EXPECT_EQ(G.numberOfQuestionsAnswered, 0);
    EXPECT_EQ(G.certsEarned, noCertificates);
    EXPECT_TRUE(V.DB_rankList.empty() && V.lastDisplayedRanking.empty());

    // Going back must bring the counts of the main module from where the change had put them.
    choose("main");
    EXPECT_EQ(G.numberOfQuestionsAnsweredRight, 2);
    EXPECT_EQ(G.questionCounterPerCategory[4], 4);
}

TEST_F(Chooser, TellsTheServerOnlyOfARealChange) {
    launchToTitle([](SavedRecord& record) {
        record.DB_id = "4711";
        record.score = 100;
    });
    // The launch may have sent such requests already, so only the difference counts. Choosing the
    // module that is current adds none.
    const int before = network->count("gValuesEarnedOrPurchased");
    choose("main");
    EXPECT_EQ(network->count("gValuesEarnedOrPurchased"), before);
    choose("acts");
    EXPECT_EQ(network->count("gValuesEarnedOrPurchased"), before + 1);
}

TEST_F(Chooser, StartingOverResetsOnceAndBeforeTheTitleLeadsThere) {
    launchToTitle([](SavedRecord& record) { record.setNumberOfQuestionsAnswered(30); });
    // The chooser gives way to the title here. The flag has to be cleared along with the 30
    // answers, or the next opening would wipe newer progress.
    processFlags.startOver = true;
    V.reachedTitleScreen = false;
    openChooser();
    EXPECT_EQ(V.currentScreen, "titleScreen");
    EXPECT_FALSE(V.G_chooseQuestions);
    EXPECT_FALSE(processFlags.startOver);
    EXPECT_EQ(G.allModules_numberOfQuestionsAnswered[1], 0);
}

TEST_F(Chooser, FitsAWideScreenAndClosesToTheTitle) {
    options.game.size = {768, 1024};
    launchToTitle();
    openChooser();
    // The edges start reversed, so the first button sets them. Without any button the bottom stays
    // 0 and the check below fails.
    double left = V.W, right = 0, bottom = 0;
    for (const auto& [file, bounds] : driver->images()) {
        if (!contains(file, "button2-")) continue;
        left = std::min(left, bounds.x);
        right = std::max(right, bounds.right());
        bottom = std::max(bottom, bounds.bottom());
    }
    EXPECT_NEAR(bottom, V.H, 1);
    // The margin on the left equals the one on the right, so the buttons stand centred.
    EXPECT_NEAR(left, V.W - right, 1);

    tapImage("closebutton.png");
    waitForScreen("titleScreen");
    EXPECT_EQ(screensStanding(), 1);
}

}  // namespace
}  // namespace game
