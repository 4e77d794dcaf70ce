// The wheel, the continue hub, the reader and the ways to more lives.
#include <algorithm>
#include <cmath>

#include "engine/render/bitmap.h"
#include "round_test.h"

namespace game {
namespace {

using WheelTest = RoundTest;

// Leaves one question in the module, so the wheel has two possible ends. The first spin pays the
// free gold that is due and the second must land on the category that still has its last question.
TEST_F(WheelTest, FreeGoldPaysAndSpinsAgainToACategory) {
    launchToTitle();
    leaveOneQuestion();
    // ShowsOnePromptAtATime shows that opening the wheel can bring up a rating or a sharing
    // prompt. These two values are meant to keep both away, since an alert would take the taps
    // meant for the wheel.
    G.rating = "Not again";
    G.friendsInvited = 9;
    openWheel();
    // 499 questions are answered, so the text names the one about to be asked, number 500.
    EXPECT_TRUE(showsText("MAIN (500 of 500)"));
    tapText("SPIN");
    wait(2000);
    EXPECT_TRUE(showsText("3 Gold"));
    tapImage("wheelnew.png");
    wait(2600);
    tapImage("wheelnew.png");

    waitForScreen("questionScreen");
    // leaveOneQuestion sets the category's counter to its size. Questions are counted from 1, so
    // the counter points at the last item.
    EXPECT_EQ(V.question, V.questions[slot].items().back().text);
    // A new player starts with 40 gold, and the free gold adds 3.
    EXPECT_EQ(savedRecord().goldCoins, 43);
    EXPECT_EQ(savedRecord().gameMusicCounter, 2);
    // The spin stores the answered count of that moment, 499. With no answers since then, free
    // gold is not due again and the second spin has to give a category.
    EXPECT_EQ(savedRecord().howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin, 499);
}

// The painted segment straight above the wheel's centre, by the colours of the segments that its pixels are
// nearest to. Zero when none of them wins clearly.
int slotUnderThePointer(const engine::Bitmap& shot, engine::Rect wheel) {
    // List is indexed from 1, so votes[slot] needs no shift here, while the iterator arithmetic at
    // the end does.
    List<int> votes = List<int>::filled(wheelSlotCount, 0);
    // Bounds are in content units and the screenshot is in pixels. The scale converts one to the
    // other, and it relies on both having the same proportions.
    const double scale = shot.width / V.W;
    const engine::Point center = wheel.center();
    // Walks straight up from the centre, from 0.2 to 0.42 of the wheel's width in steps of 0.005,
    // which gives about 45 samples. A single pixel could fall on lettering or an edge, so the
    // segment is settled by a vote.
    for (double radius = 0.2; radius <= 0.42; radius += 0.005) {
        const engine::Pixel& pixel = shot.at(static_cast<int>(scale * center.x),
                                             static_cast<int>(scale * (center.y - radius * wheel.width)));
        int nearest = 0;
        // A pixel votes only for a colour less than 60 away in red, green and blue, on the scale
        // of 0 to 255. Pixels that resemble no segment therefore give no vote.
        double nearestDistance = 60;
        for (int slot = 1; slot <= wheelSlotCount; ++slot) {
            const engine::Color color = V.colorsInWheel[slot];
            const double distance = std::hypot(pixel.red - 255 * color.red, pixel.green - 255 * color.green,
                                               pixel.blue - 255 * color.blue);
            if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::tuple(slot, distance);
        }
        if (nearest > 0) ++votes[nearest];
    }
    const auto most = std::ranges::max_element(votes);
    // At least 10 of the about 45 samples must agree. The offset counts from zero and slots from
    // one, so an offset of 3 means slot 4.
    return *most >= 10 ? static_cast<int>(most - votes.begin()) + 1 : 0;
}

// Compares two separate results for each slot: the number in V.spinResult and the colour painted
// on the screen. An error in the angle at which the wheel stops would leave the first right and
// the second wrong.
TEST_F(WheelTest, StopsWithTheSpunSegmentUnderThePointer) {
    launchToTitle([](SavedRecord& record) { record.rating = "Not again"; });
    for (int slot = QuestionBank::freeGoldCategoryIndex; slot <= wheelSlotCount; ++slot) {
        // Only one category has questions left, and free gold is due only for the first slot.
        const int left = std::max(slot, firstCategorySlot);
        // A counter of 1 leaves the whole category open, and one past the size marks it as used
        // up. With a single open category the random spin can have only one outcome.
        for (int other = firstCategorySlot; other <= wheelSlotCount; ++other)
            G.setQuestionCounter(other, other == left ? 1 : V.questions[other].size() + 1);
        // Eight answers since the last free gold make it due again, and none keep it away. Without
        // this the category passes could stop on the gold slot instead.
        G.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin =
            G.numberOfQuestionsAnswered - (slot == QuestionBank::freeGoldCategoryIndex ? 8 : 0);

        openWheel();
        tapImage("wheelnew.png");
        wait(2100);
        ASSERT_EQ(V.spinResult, slot);
        ASSERT_TRUE(driver->saveScreenshot(options.game.documents / "wheel.png"));
        const auto shot = engine::decodeBitmap(readDocument("wheel.png").value_or(""));
        // The screenshot is dereferenced below, so a missing or unreadable one has to end the test
        // here.
        ASSERT_TRUE(shot);
        const auto images = driver->images();
        const auto pointer = std::ranges::find_if(
            images, [](const drive::Shown& image) { return image.content.ends_with("spinnew.png"); });
        ASSERT_NE(pointer, images.end());
        // The bounds of the image found above supply the centre and the width from which the
        // sample points are measured.
        EXPECT_EQ(slotUnderThePointer(*shot, pointer->bounds), slot) << V.spinner[slot];
    }
}

// Leaves the wheel after the spin has named its question but before the question screen has come.
// The pending change of screen must be dropped, and a new wheel must still accept a spin.
TEST_F(WheelTest, AWheelThatIsLeavingOpensNoQuestionAndLeavesNoLock) {
    launchToTitle(
        [](SavedRecord& record) { record.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin = 0; });
    // The answered count and the stored count are both 0, so no free gold is due and the first
    // spin goes to a category.
    openWheel();
    tapText("SPIN");
    wait(4000);
    ASSERT_TRUE(showsText("Question #1"));
    titleScreen();
    wait(3000);
    EXPECT_EQ(V.currentScreen, "titleScreen");

    openWheel();
    tapImage("wheelnew.png");
    waitForScreen("questionScreen");
}

TEST_F(WheelTest, SendsThePlayerWhereTheyBelong) {
    launchToTitle();
    // Called directly, without openWheel, which would first set currentScreen to another screen.
    // Coming from the title, the player is sent to the chooser.
    spinScreen();
    waitForScreen("chooseQuestionsScreen");

    // 600 is more than the 500 questions of the module. The saved count must come back as 500.
    G.setNumberOfQuestionsAnswered(600);
    processFlags.showAchievementScreenFirst = true;
    openWheel();
    EXPECT_EQ(V.currentScreen, "progressAndRankingScreen");
    EXPECT_EQ(savedRecord().numberOfQuestionsAnswered, 500);

    // The counters say that nothing is left, although the answered count does not.
    leaveOneQuestion();
    // The other categories are already one past their end, and 999 is past the end of this one
    // too. The answered count stays at 499, so the wheel still opens and only the spin finds
    // nothing left. The count is then raised to 500.
    G.setQuestionCounter(slot, 999);
    G.friendsInvited = 9;
    openWheel();
    tapImage("wheelnew.png");
    waitForScreen("progressAndRankingScreen");
    EXPECT_EQ(G.numberOfQuestionsAnswered, 500);
}

TEST_F(WheelTest, WithoutQuestionsItLeadsToTheChooserAndChangesNothing) {
    // The 12 answers make a change visible: cutting the count to a total of 0, as 600 is cut to
    // 500 in the test above, would wipe them out.
    launchToTitle([](SavedRecord& record) { record.setNumberOfQuestionsAnswered(12); });
    V.totalNumberOfQuestions = 0;
    const SavedRecord before = G;
    openWheel();
    EXPECT_EQ(V.currentScreen, "chooseQuestionsScreen");
    EXPECT_TRUE(G == before);
}

TEST_F(WheelTest, ShowsOnePromptAtATime) {
    launchToTitle();
    G.setLevel(6);
    G.setNumberOfQuestionsAnswered(20);
    // The level and the answered count make the prompts due as well, but the panel about lives
    // must come alone, with no alert over it.
    G.lives = 0;
    openWheel();
    EXPECT_TRUE(showsText("Out of Lives."));
    EXPECT_EQ(alertTitle(), "");

    G.lives = 1;
    // Each opening of the wheel brings at most one prompt, the rating before the sharing. The
    // third opening brings none, so a prompt that was closed does not return at once.
    for (const char* title : {"Game Rating", "Share with Friends", ""}) {
        openWheel();
        EXPECT_EQ(alertTitle(), title);
        driver->pressKey("escape");
    }
}

using HubTest = RoundTest;

// Both "No" and the escape key must leave the player on the answer screen with a working continue
// button. Only the explicit yes moves on.
TEST_F(HubTest, ContinuingAfterAMissMustBeConfirmed) {
    launchToQuestion();
    answerWrong();
    wait(600);
    tapImage("continue.png");
    pressAlert("No");
    wait(100);
    tapImage("continue.png");
    ASSERT_EQ(alertTitle(), "Continue?");
    driver->pressKey("escape");
    wait(100);
    EXPECT_EQ(V.currentScreen, "showWrongAnswerOnQuestionScreen");
    tapImage("continue.png");
    pressAlert("Yes, I'm sure");
    waitForScreen("progressAndRankingScreen");
}

// The first new try costs 7 gold and the player has 6. Taking the answer back before checking the
// price would lower the counts below, and the second round shows that a refusal leaves the button
// usable.
TEST_F(HubTest, ATryThatCannotBePaidLeavesTheAnswerCounted) {
    launchToQuestion([](SavedRecord& record) { record.goldCoins = 6; });
    waitForTimeOut();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        tapImage("continuetryagain.png");
        tapImage("button-notnow.png");
        wait(600);
    }
    EXPECT_EQ(G.numberOfQuestionsAnswered, 1);
    EXPECT_EQ(G.questionCounterPerCategory[slot], 2);
    EXPECT_EQ(G.goldCoins, 6);
}

// The trade costs 50 gold and gives 3 lives, so 60 gold become 10 and cannot pay for a second one.
// The level up that is due appears only after the lives have been bought.
TEST_F(HubTest, ALevelUpWaitsForLivesAndSixtyGoldBuysThemOnce) {
    launchToTitle([](SavedRecord& record) {
        record.goldCoins = 60;
        record.setLevel(3);
        record.setNumberOfQuestionsAnswered(9);
        record.setNumberOfQuestionsAnsweredRight(9);
    });
    G.lives = 0;
    progressAndRankingScreen();
    wait(1500);
    tapImage("continue.png");
    wait(10);
    tapImage("button-tradegoldforlives.png");
    tapImage("button-freelivestomorrow.png");  // too late: the screen is fading
    wait(10);
    // G.goldCoins still holds the old amount while the coins are on their way. The offer must take
    // the 50 already promised into account, or the same gold could be spent twice.
    getMoreLivesAndGold(Shortage::lives);  // before any coin has left
    EXPECT_FALSE(showsImage("button-tradegoldforlives.png"));
    V.G_shop.remove();

    wait(6000);
    EXPECT_EQ(G.lives, 3);
    EXPECT_EQ(G.goldCoins, 10);
    tapImage("continue.png");
    waitForScreen("levelUpScreen");
}

TEST_F(HubTest, ATradeThatCanNoLongerBePaidGivesNoLives) {
    launchToTitle([](SavedRecord& record) { record.goldCoins = 50; });
    getMoreLivesAndGold(Shortage::lives);
    // The offer was made at exactly 50 gold. Dropping to 49 before the tap shows that the price is
    // checked again when the trade is made, not just when the button is drawn.
    G.goldCoins = 49;
    tapImage("button-tradegoldforlives.png");
    wait(4000);
    EXPECT_EQ(G.lives, 7);
    EXPECT_EQ(G.goldCoins, 49);
}

TEST_F(HubTest, AFinishedModuleEndsInTheGameOverPanel) {
    launchToTitle();
    G.setNumberOfQuestionsAnswered(500);
    // 425 of 500 is 85 percent, the figure expected in the panel and in the record. Tapping the
    // panel clears the answered count but keeps that best accuracy.
    G.setNumberOfQuestionsAnsweredRight(425);
    processFlags.showAchievementScreenFirst = true;
    progressAndRankingScreen();
    wait(1500);
    tapImage("continue.png");
    wait(7100);
    EXPECT_TRUE(showsText("Game Over!"));
    EXPECT_FALSE(showsImage("continue.png"));
    tapText("Best Accuracy of 85%!");
    wait(1500);
    EXPECT_EQ(V.currentScreen, "splashScreen");
    EXPECT_EQ(G.numberOfQuestionsAnswered, 0);
    EXPECT_EQ(G.bestFinishedAccuracy, 85);
}

TEST_F(HubTest, ALinkIconOpensItsPageLateOnlyTheFirstTime) {
    launchToTitle();
    progressAndRankingScreen();
    wait(1500);
    tapImage("jfp.png");
    // The click is saved at once, while the page itself opens only during the wait that follows.
    // The second tap opens its page without a wait, which makes two pages in all.
    EXPECT_EQ(savedRecord().clickedJFP, "YES");
    EXPECT_TRUE(driver->pagesOpened().empty());
    wait(1001);
    tapImage("jfp.png");
    EXPECT_THAT(driver->pagesOpened(), testing::ElementsAre(V.jesusFilmLink, V.jesusFilmLink));
}

TEST_F(HubTest, SelfPlayKeepsGoingThroughTheReaderAndTheLevels) {
    launchToTitle();
    processFlags.testAllQuestionsByPlayingThem = 1;
    V.testAnswer100pctRight = true;
    G.goldCoins = 500;
    openWheel();
    wait(120000);
    EXPECT_GE(G.numberOfQuestionsAnsweredRight, 5);
    // At most one answered question may be without a right answer, yet at least one life must have
    // been lost and one level gained. Exact totals are not asked for, only these bounds.
    EXPECT_LE(G.numberOfQuestionsAnswered - G.numberOfQuestionsAnsweredRight, 1);
    EXPECT_LT(G.lives, 7);
    EXPECT_GT(G.level, 1);
}

using ReaderTest = RoundTest;

TEST_F(ReaderTest, ALongPassageCanBeDraggedToItsEndAboveTheButtons) {
    options.game.size = {320, 568};
    launchToTitle();
    // The passage of 16 verses is too long for the small screen. The carriage return after the
    // verse numbers must not keep the last verse from being found.
    firstQuestion() = {"Who came by night?", {"a", "b", "c", "d"}, 1, 1, "John", "3:1-16\r"};
    ask();
    tapImage("bibleicon.png");
    waitForScreen("readBibleScreen");
    // Finds the first text on screen that begins with the given words. Calling value() on an empty
    // result throws, so a text that is missing fails the test.
    const auto boundsOf = [&](const std::string& start) {
        for (const drive::Shown& text : driver->texts()) {
            if (text.content.starts_with(start)) return std::optional(text.bounds);
        }
        return std::optional<Rect>();
    };

    const double top = boundsOf("Who came").value().y;
    // Dragging down while the text is already at its top must not move it.
    driver->drag({160, 200}, {160, 400}, 300);
    EXPECT_EQ(boundsOf("Who came").value().y, top);
    EXPECT_FALSE(boundsOf("16  "));

    // Fifteen drags of 400 units ask for far more movement than the passage needs, so this also
    // tests that scrolling stops at the end.
    for (int drag = 0; drag < 15; ++drag) driver->drag({160, 480}, {160, 80}, 300);
    const double end = boundsOf("16  ").value().bottom();
    EXPECT_LT(end, V.continue_B.screenBounds().y);
    // The upper bound keeps the last verse clear of the button. This lower one makes sure that the
    // text was not pushed too far up, leaving a gap beneath it.
    EXPECT_GT(end, 0.7 * V.H);
}

using RefillTest = RoundTest;

TEST_F(RefillTest, LivesComeBackOnceOnALaterDay) {
    launchToTitle([](SavedRecord& record) { record.lastDayPlayed = "0101"; });
    G.lives = 0;
    getMoreLivesAndGold(Shortage::lives);
    tapImage("button-freelivestomorrow.png");
    waitForScreen("titleScreen");
    // Choosing free lives for tomorrow gives nothing on the same day.
    EXPECT_EQ(G.lives, 0);

    // The first return on the later date gives 3 lives. The second has the same date, so lives set
    // back to 0 must stay there.
    for (const int lives : {3, 0}) {
        G.lives = 0;
        driver->suspend();
        driver->setDate({2026, 3, 6, 8, 0});
        driver->resume();
        EXPECT_EQ(G.lives, lives);
    }
}

TEST_F(RefillTest, AVideoPaysOnlyANumberOfGold) {
    launchToTitle();
    // Only this call pays, taking 40 gold to 43. A word, a negative amount and another kind of
    // reward add nothing, but all four calls are counted.
    getRewardAfterVideoAd("Gold", "3");
    getRewardAfterVideoAd("Gold", "lots");
    getRewardAfterVideoAd("Gold", "-5");
    getRewardAfterVideoAd("Gems", "9");
    wait(3000);
    EXPECT_EQ(savedRecord().goldCoins, 43);
    EXPECT_EQ(savedRecord().rewardVideoCounter, 4);
}

}  // namespace
}  // namespace game
