// The question screen, its countdown and power-ups, and what an answer does.
#include "engine/audio.h"
#include "game/frame/soundsandmusic.h"
#include "game/state/question_bank.h"
#include "round_test.h"

namespace game {
namespace {

using QuestionTest = RoundTest;

// The first tap closes the question. The power-up and the second pane tapped after it must change
// neither the gold nor the result.
TEST_F(QuestionTest, ARightAnswerPaysOutTheCountDownAndIsTheOnlyAnswer) {
    launchToTitle();
    firstQuestion() = {"Who?", {"Cain", "Abel", "Seth", "Enos"}, 3, 1, "Genesis", "4:25"};
    ask();
    tapText("Seth");
    tapImage("time.png");
    tapText("Cain");
    EXPECT_FALSE(showsImage("continue.png"));
    wait(2000);

    const SavedRecord saved = savedRecord();
    EXPECT_EQ(saved.score, 51);
    // The right answer adds 2 to the 40 gold at the start.
    EXPECT_EQ(saved.goldCoins, 42);
    EXPECT_EQ(saved.lives, 7);
    EXPECT_EQ(saved.allModules_numberOfQuestionsAnswered[1], 1);
    // The counter names the next question to ask, so it moves from 1 to 2 once the first is
    // answered.
    EXPECT_EQ(saved.allModules_questionCounterPerCategory[1][slot], 2);
    EXPECT_EQ(saved.accuracy, 100);
    EXPECT_EQ(timesPlayed("newcrowdscream.mp3"), 1);

    tapImage("continue.png");
    waitForScreen("progressAndRankingScreen");
}

// Goes through all three wrong panes of one question. Each paid try takes the counted answer back,
// while the lost life stays lost and the wrong pane stays closed.
TEST_F(QuestionTest, EachTryKeepsTheOrderLosesAPaneAndCostsLess) {
    launchToQuestion();
    const int rightPane = V.correctAnswer;
    for (const int price : {7, 5, 3}) {
        answerWrong();
        wait(10);
        // The button for a new try is not there right after the answer. It comes later, here in
        // the reader.
        EXPECT_FALSE(showsImage("continuetryagain.png"));
        readAnswer();
        EXPECT_TRUE(showsText(V.answerBook + " " + V.answerVerse));
        EXPECT_TRUE(showsText(std::to_string(-price)));
        tapImage("continuetryagain.png");
        waitForScreen("questionScreen");

        EXPECT_EQ(V.correctAnswer, rightPane);
        EXPECT_EQ(G.numberOfQuestionsAnswered, 0);
        // Panes already answered wrong must ignore taps, so the question has to be open still
        // after all of them were tapped.
        for (const int pane : V.panesAnsweredWrong) tapPane(pane);
        ASSERT_TRUE(V.questionIsOpen());
    }
    EXPECT_FALSE(showsText("Show me"));
    // Only the right pane is left, so there is nothing for the power-up to do. The final gold is
    // 40 - 7 - 5 - 3 = 25, which shows that this tap was not charged.
    tapImage("bolt.png");
    answerRight();
    wait(2000);
    EXPECT_EQ(G.score, 15);
    EXPECT_EQ(G.lives, 4);
    EXPECT_EQ(G.goldCoins, 25);
    // Three misses leave no trace in the accuracy, because just the final answer remains counted.
    EXPECT_EQ(G.accuracy, 100);
}

TEST_F(QuestionTest, AskingToBeShownCostsNoLife) {
    launchToQuestion();
    tapText("Show me, I don't know");
    waitForScreen("readBibleScreen");
    EXPECT_TRUE(showsImage("nowanswer.png"));
    // Giving up counts the question as answered, as a miss does, but the lives stay at 7.
    EXPECT_EQ(savedRecord().numberOfQuestionsAnswered, 1);
    EXPECT_EQ(G.lives, 7);
}

TEST_F(QuestionTest, TheCountDownWarnsThenTakesALifeAndOffersATry) {
    launchToTitle();
    firstQuestion() = {"Who?", {"a", "b", "c", "d"}, 1, 1, "Genesis", "1:1"};
    ask();
    wait(untilCountDownStarts + 10);
    // The number on the meter is not in seconds: it reads 16 at the start, while the question
    // stays open for about 28 seconds.
    EXPECT_EQ(V.timerCountDownText_D.text(), "16");
    wait(18000);
    EXPECT_EQ(V.countDownMeter_D.fill(), yellow);
    wait(9600);
    EXPECT_EQ(V.countDownMeter_D.fill(), (Color{1, 0, 0}));
    // 27.6 seconds after the countdown began the question is still open. One second later it has
    // timed out, which has cost a life and counted the question.
    EXPECT_TRUE(V.questionIsOpen());
    wait(1000);
    EXPECT_EQ(savedRecord().lives, 6);
    EXPECT_EQ(savedRecord().numberOfQuestionsAnswered, 1);

    tapImage("continuetryagain.png");
    waitForScreen("questionScreen");
    EXPECT_TRUE(showsText("Who?"));
}

TEST_F(QuestionTest, TheCountDownEndsWithItsOwnScreen) {
    launchToQuestion();
    // Builds the question screen a second time while the first countdown is still waiting to
    // start. If both ran, the units would fall about twice as fast as the 65 expected below.
    ask();  // before the first build's countdown has started
    const double units = V.countDown;
    wait(untilCountDownStarts + 1790);
    EXPECT_NEAR(units - V.countDown, 65, 0.1);

    // At 65 units in 1790 milliseconds, 5 units last about 0.14 seconds. A countdown that outlived
    // its screen would run out during the wait and take a life.
    V.countDown = 5;
    titleScreen();
    wait(5000);
    EXPECT_EQ(G.lives, 7);
    EXPECT_EQ(G.numberOfQuestionsAnswered, 0);
    EXPECT_FALSE(V.timerCountDownText_D);
}

TEST_F(QuestionTest, PowerUpsAreExplainedOnceAndPaidEachTime) {
    // The zero marks the second power-up as not yet explained, so its first tap shows the text and
    // the other three work without one.
    launchToQuestion([](SavedRecord& record) { record.powerUpsTutorialClicked = {1, 0, 1, 1}; });
    EXPECT_TRUE(showsImage("arrow.png"));
    const double units = V.countDown;
    tapImage("time.png");
    EXPECT_EQ(driver->alert().value().text,
              "This will get you more time when you need it.\n(Use your gold wisely)");
    pressAlert("OK");
    EXPECT_FALSE(showsImage("arrow.png"));
    tapImage("time.png");
    // The units were read before the first tap, so the two taps together must have added exactly
    // 4000.
    EXPECT_EQ(V.countDown, units + 4000);

    tapImage("bomb.png");
    tapImage("bomb.png");
    ASSERT_EQ(V.panesAnsweredWrong.size(), 2);
    // This pane was just removed by a bomb. A tap during its fade must not count as an answer, or
    // the question would close as a miss before the bolt is used.
    tapPane(V.panesAnsweredWrong[1]);  // still fading
    tapImage("bolt.png");
    wait(4000);
    EXPECT_EQ(V.thisAnswerRight, "yes");
    EXPECT_EQ(G.score, 18);
    EXPECT_EQ(G.goldCoins, 40 - 5 - 5 - 7 - 10);
}

// The bomb costs 7 of the 10 gold, and the 3 that remain do not pay for more time. The second tap
// must be refused even though the coins of the first have not all left yet.
TEST_F(QuestionTest, GoldThatIsStillOwedBuysNothingAndTheCountDownWaits) {
    launchToQuestion([](SavedRecord& record) { record.goldCoins = 10; });
    const double units = V.countDown;
    tapImage("bomb.png");
    tapImage("time.png");
    wait(5000);
    EXPECT_TRUE(showsText("Out of Gold."));
    EXPECT_EQ(timesPlayed("buzz.mp3"), 1) << "for the refused one alone";
    EXPECT_EQ(G.goldCoins, 3);
    // Five seconds are well past the start of the countdown, so unchanged units mean that it waits
    // while the panel is open. Closing the panel lets it run again.
    EXPECT_EQ(V.countDown, units);

    tapImage("button-notnow.png");
    wait(1000);
    EXPECT_LT(V.countDown, units);
}

TEST_F(QuestionTest, AWrongAnswersMusicLetsTheTrackBeforeFadeOut) {
    launchToQuestion();
    playMusic(V.moneyMusic, looped);
    // Remembers the channel of the first track, since the music of the wrong answer replaces
    // V.musicChannel. The old channel must still be fading at 1.9 seconds and be free at 2.1.
    const int channel = V.musicChannel;
    answerWrong();
    wait(1900);
    EXPECT_TRUE(engine::isChannelStreaming(channel));
    wait(200);
    EXPECT_FALSE(engine::isChannelStreaming(channel));
}

TEST_F(QuestionTest, ABetterSecondTryOfTheLastQuestionReachesTheServer) {
    launchToTitle([](SavedRecord& record) { record.DB_id = "12"; });
    leaveOneQuestion();
    G.setCertsEarned("NYYYYN");
    ask();
    answerWrong();
    wait(2500);
    EXPECT_EQ(savedRecord().certsEarned, "YYYYYY");
    // With 499 of 500 right the accuracy is 99.8 percent. That leaves room for the second try to
    // reach 100.
    EXPECT_EQ(savedRecord().bestFinishedAccuracy, 99.8);
    EXPECT_GE(network->count("finishers"), 1);

    // Clears what the first finish has stored and sent, so that the counts below belong to the
    // second try alone.
    G.doTheseParamsAfterFinishedData.reset();
    G.sentDBfinishedData.reset();
    network->requests.clear();
    readAnswer();
    tapImage("continuetryagain.png");
    waitForScreen("questionScreen");
    answerRight();
    wait(2500);
    EXPECT_EQ(savedRecord().bestFinishedAccuracy, 100);
    // The better result first asks the server for the best accuracy it holds, and no new finisher
    // is entered.
    EXPECT_EQ(network->count("SELECT bestFinishedAccuracy"), 1);
    EXPECT_EQ(network->count("finishers"), 0);
}

// The smallest phone, a notched one (where the question starts lowest) and a tablet.
TEST_F(QuestionTest, EveryQuestionFitsEveryScreen) {
    struct Screen {
        engine::Size size;
        double notch;
    };
    for (const Screen& screen : {Screen{{320, 568}, 0}, Screen{{375, 812}, 44}, Screen{{768, 1024}, 0}}) {
        options.game.size = screen.size;
        options.game.notch = screen.notch;
        launchToTitle();
        int checked = 0;
        double smallestFont = V.H;
        for (const std::string& module : V.questionModulesAvailable) {
            // std::get throws when the bank could not be read, so a broken module fails the test
            // instead of being skipped.
            const QuestionBank bank = std::get<QuestionBank>(readQuestionBank(module));
            for (const List<Question>& category : bank.questions) {
                for (const Question& question : category) {
                    // Every question takes the place of the first one in turn, so a single slot is
                    // enough to lay out all modules.
                    firstQuestion() = question;
                    V.spinResult = slot;
                    questionScreen();

                    // Walks down the screen from the question text through its panes, with each
                    // object compared to the one above it.
                    Object above = V.G_question.children().front();
                    ASSERT_GT(above.top(), V.G_countDownMeter.bottom()) << question.text;
                    for (const Object pane : V.answerPane_D) {
                        // The gap must be wider than the pane's outline, or the borders of two
                        // neighbours would touch.
                        ASSERT_GT(pane.top(), above.bottom() + pane.strokeWidth()) << question.text;
                        above = pane;
                    }
                    ASSERT_LT(above.bottom(), V.iconObjs[1].top()) << question.text;
                    smallestFont = std::min(smallestFont, V.answers_D[1].fontSize());
                    ++checked;
                }
            }
        }
        // A count of zero would let all checks in the loops pass unseen. The exact total has to be
        // changed together with the question files.
        EXPECT_EQ(checked, 2848);
        EXPECT_GE(smallestFont, 16) << screen.size.width;
        if (screen.size.width == 320) RecordProperty("smallestFont", std::to_string(smallestFont));
    }
}

}  // namespace
}  // namespace game
