/*
 * Checks the counters for gold, lives, levels and score in three places that change at different
 * times: the values in memory, the saved record, and the numbers on the icon bar. A payment is
 * promised by a call, recorded, and then shown by an animation, so the tests move the clock in
 * steps and look in between. The later tests quit the game at various moments and start it again,
 * to see that the record alone carries a payment over.
 */
#include "game/frame/counters.h"

#include "game/frame/current_module.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/online/registration.h"
#include "game/round/round_test.h"
#include "protocol/reply.h"
#include "support/game_test.h"

namespace game {
namespace {

class Counters : public GameTest {
protected:
    void SetUp() override {
        // Two points short of 25, so the first point added earns nothing and the second earns the
        // coin.
        launchToTitle([](SavedRecord& record) { record.score = 23; });
        clearAllGroups();
    }
};

TEST_F(Counters, EveryTwentyFifthPointSavesACoinThatTheBarCountsWhenItArrives) {
    displayIcons();
    addOneToScore();
    EXPECT_EQ(G.coinsEarned, 0);
    addOneToScore();
    EXPECT_EQ(G.coinsEarned, 1);
    // The record already has the coin while the bar goes on showing 40 for more than 630 ms.
    EXPECT_EQ(savedRecord().goldCoins, 41);
    wait(630);
    EXPECT_TRUE(showsText("40"));
    wait(40);
    EXPECT_TRUE(showsText("41"));
    // The server is told only after the coin has arrived on the bar.
    EXPECT_EQ(network->count("gValuesEarnedOrPurchased"), 0);
    wait(100);
    EXPECT_EQ(network->count("gValuesEarnedOrPurchased"), 1);
}

TEST_F(Counters, OverlappingPaymentsCannotSpendTheSameGold) {
    G.goldCoins = 10;
    EXPECT_TRUE(addToGold(-7));
    // Only 3 of the 10 are left, though the first payment may still be under way. The refusal
    // opens the shop, and a payment of exactly 3 still goes through.
    EXPECT_FALSE(addToGold(-5));
    EXPECT_EQ(V.currentScreen, "displayShop1Screen");
    EXPECT_TRUE(addToGold(-3));
    wait(3000);
    EXPECT_EQ(savedRecord().goldCoins, 0);
}

TEST_F(Counters, LivesStopAtZeroAndAHugeGainArrivesWhole) {
    G.lives = 0;
    addToLives(-1);
    wait(1000);
    EXPECT_EQ(G.lives, 0);
    addToLives(1234567);
    addToGold(7654321);
    wait(7000);
    EXPECT_EQ(savedRecord().lives, 1234567);
    // The 40 coins of the start plus the gain.
    EXPECT_EQ(savedRecord().goldCoins, 7654361);
    EXPECT_LE(V.goldTextObj_D.right(), 0.88 * V.W) << "the bar shrinks to leave room for the seconds";
}

TEST_F(Counters, LevelsArriveOneByOneInMirrorAndSlot) {
    G.setLevel(29);
    addToLevel(2);
    wait(1650);
    // The two levels come one after the other: after 1650 ms the first is in, and 100 ms later the
    // second.
    EXPECT_EQ(G.level, 30);
    wait(100);
    const SavedRecord saved = savedRecord();
    // The level is held twice, as the current value and in the slot of module 1, and both must
    // agree.
    EXPECT_EQ(std::tie(saved.level, saved.allModules_level[1], saved.levels, saved.level30),
              std::make_tuple(31, 31, 3, 1));
    EXPECT_EQ(timesPlayed(V.levelUpArrives), 1);
    EXPECT_TRUE(showsText("31|3"));
}

TEST_F(Counters, TheTitleKeepsTheBarHidden) {
    titleScreen();
    addToGold(1);
    wait(1000);
    // The gold is counted although the bar stays hidden.
    EXPECT_EQ(G.goldCoins, 41);
    EXPECT_NEAR(V.G_icons.alpha(), hiddenAlpha, 1e-6);
}

TEST_F(Counters, StartingOverTouchesOneModuleAndAResetAllButNeitherTheScore) {
    G.setLevel(4);
    // From here the setters act on module 3, while module 1 keeps its level of 4.
    G.makeModuleCurrent(3);
    G.setLevel(9);
    G.setQuestionCounter(2, 30);
    G.setCertsEarned("YNNNNN");
    G.setBestFinished(80, 500);
    G.levels = 12;
    G.lives = 3;
    G.goldCoins = 100;

    startGameOver();
    wait(1100);
    EXPECT_EQ(V.currentScreen, "splashScreen");
    // Module 3 falls from 9 back to 1 and the first slot keeps its 4. Lives go from 3 to 7; levels
    // and gold stay as they were.
    EXPECT_EQ(G.allModules_level, (Numbers{4, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(G.allModules_questionCounterPerCategory[3], firstQuestions());
    EXPECT_EQ(std::tie(G.levels, G.lives, G.goldCoins), std::make_tuple(12, 7, 100));

    resetGame();
    const SavedRecord saved = savedRecord();
    EXPECT_EQ(saved.allModules_level, Numbers::filled(7, 1));
    EXPECT_EQ(std::tie(saved.levels, saved.score, saved.certsEarned), std::make_tuple(1, 23, "YNNNNN"));
    // The current value is cleared, but the entry kept for module 3 still holds its 80.
    EXPECT_EQ(saved.bestFinishedAccuracy, 0);
    EXPECT_EQ(saved.allModules_bestFinishedAccuracy[3], 80);
}

// Whatever moment a quit comes, the gold and lives that were given or paid are in the record once, and the
// next start shows them.
class QuitWhilePaying : public RoundTest {
protected:
    // One way of being paid. The gold and lives are the changes expected against the values at the
    // start, negative where something is spent.
    struct Payment {
        const char* name;
        std::function<void(SavedRecord&)> prepare;
        std::function<void()> promise;  // returns just after the gold and lives are promised
        int gold = 0;
        int lives = 0;
    };

    void tapAndHandle(const std::string& image) {
        tapImage(image);
        // Lets the tap take effect, yet stays close enough to it that a quit can follow almost at
        // once.
        wait(2);
    }

    void answerGiftRequest() {
        answerGiftRequestOnly();
        ASSERT_EQ(alertTitle(), "Brenmoor Bonus!");
    }

    // Plays the server's part: finds the open request for the gift and answers it with 10 gold and
    // 2 lives. It does not look for an alert, so it also serves the test in which none may come. A
    // failed assertion leaves only this method, so callers check HasFailure themselves.
    void answerGiftRequestOnly() {
        accessDB(Command::gift);
        wait(20);
        auto& open = network->requests;
        const auto gift = std::ranges::find_if(
            open, [](const auto& request) { return request.statement().starts_with("SELECT giftMessage"); });
        ASSERT_NE(gift, open.end());
        // The first row names the columns and the second holds their values.
        const protocol::Rows rows = {{"giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL"},
                                     {"Hello", "10", "2", "", ""}};
        gift->answer(protocol::encodeReply({.success = true, .rows = rows}));
        wait(20);
    }

    static void withServerRow(SavedRecord& record) {
        record.DB_id = "42";
        record.score = 100;
        record.registration = 1;
        record.auth_type = "GGL";
    }
};

TEST_F(QuitWhilePaying, LosesNothingAndPaysNothingTwice) {
    const Payment payments[] = {
        {"the reward for connecting", {}, [] { doSuccessfulRegistrationAndDoWhatsNext("email"); }, 10, 5},
        {"free gold on the wheel",
         [](SavedRecord& record) {
             record.rating = "Not again";
             record.friendsInvited = 9;
         },
         [this] {
             leaveOneQuestion();
             openWheel();
             tapText("SPIN");
             // Moves on 1 ms at a time until the counter is no longer negative, so that the quit
             // is timed from the moment the free gold is won.
             for (int waited = 0; G.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin < 0; ++waited) {
                 ASSERT_LT(waited, 5000) << "the wheel stops on free gold";
                 wait(1);
             }
         },
         3},
        {"the trade of gold for lives",
         [](SavedRecord& record) {
             withServerRow(record);
             // Enough for the trade: 60 - 50 leaves 10 gold, and the lives go from 0 to 3.
             record.goldCoins = 60;
             record.lives = 0;
         },
         [this] {
             getMoreLivesAndGold(Shortage::lives);
             tapAndHandle("button-tradegoldforlives.png");
         },
         -50, 3},
        {"the wisdom break's gold",
         {},
         [this] {
             wisdomBreakScreen();
             wait(2000);
             tapAndHandle("continue.png");
         },
         3},
        {"a gift whose alert is still up", withServerRow, [this] { answerGiftRequest(); }, 10, 2},
        {"a gift whose alert is closed", withServerRow,
         [this] {
             answerGiftRequest();
             pressAlert("OK");
             wait(2);
         },
         10, 2},
        {"a video's gold", {}, [] { getRewardAfterVideoAd("Gold", "5"); }, 5},
    };
    for (const Payment& payment : payments) {
        // The moments reach from at once to 6 seconds later, so quits fall before, during and
        // after the animations.
        for (const double moment : {0, 300, 1200, 2500, 6000}) {
            SCOPED_TRACE(testing::Message() << payment.name << ", quit after " << moment << " ms");
            quit();
            // Each run begins with an empty folder; otherwise the payment of the run before would
            // still be in the record. The game is quit first, so that it no longer uses the
            // folder.
            std::filesystem::remove_all(options.game.documents);
            launchToTitle(payment.prepare);
            // Worked out before the promise, which may change the values in memory at once.
            const int gold = G.goldCoins + payment.gold;
            const int lives = G.lives + payment.lives;
            payment.promise();
            if (HasFailure()) return;
            wait(moment);
            // Read before the quit, so the payment must be on record without any help from the
            // closing of the game.
            const SavedRecord saved = savedRecord();
            EXPECT_EQ(std::tie(saved.goldCoins, saved.lives), std::tie(gold, lives));

            quit();
            launch();
            // Time enough for a payment to be made a second time, if the new start were to repeat
            // it. Memory and bar must both show the sum once.
            wait(5000);
            EXPECT_EQ(std::tie(G.goldCoins, G.lives), std::tie(gold, lives));
            EXPECT_EQ(std::make_pair(shownGold(), shownLives()), std::make_pair(gold, lives));
        }
    }
}

// The server may still hold a paid gift when the game ends before it has confirmed the gift gone.
TEST_F(QuitWhilePaying, AGiftThatTheServerStillHoldsAfterAQuitIsNotPaidAgain) {
    launchToTitle(withServerRow);
    const int gold = G.goldCoins + 10;
    const int lives = G.lives + 2;
    answerGiftRequest();
    if (HasFailure()) return;

    quit();
    launch();
    // The same gift comes again after the restart. The saved record must be enough to recognise
    // it, so no alert appears and the sums stay.
    answerGiftRequestOnly();
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(std::tie(G.goldCoins, G.lives), std::tie(gold, lives));
    const auto& open = network->requests;
    // Having skipped the gift, the game must still ask the server to clear it, or it would be
    // offered again at later starts.
    EXPECT_TRUE(std::ranges::any_of(open, [](const auto& request) {
        return request.statement().starts_with("UPDATE players SET giftMessage");
    })) << "the gift is cleared again";
}

}  // namespace
}  // namespace game
