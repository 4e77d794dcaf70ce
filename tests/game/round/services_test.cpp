// Where the round calls on an outside service: sharing a passage, the rewarded video and the reminders.
#include "support/scripted_services.h"

namespace game {
namespace {

using services::AdType;

// Adds two shortcuts to the scripted services: a launch as a registered player on Android, and a
// way into the reader without a question before it.
class RoundServices : public ScriptedServicesTest {
protected:
    void launchOnAndroid() {
        options.game.device = "android";
        launchToTitle([](SavedRecord& record) {
            record.DB_id = "7";
            record.registration = 1;
        });
    }

    void read(const std::string& book, const std::string& verses) {
        // The reader takes its passage from these three values, so they must be set before the
        // screen is built. An unknown book name throws at value().
        V.answerBook = book;
        V.answerBookNumber = V.bookNames.positionOf(book).value();
        V.answerVerse = verses;
        readBibleScreen();
        waitForScreen("readBibleScreen");
    }
};

// The share button needs an account ID and a real passage: it is missing first without the ID and
// then for the contents page.
TEST_F(RoundServices, TheReaderSharesAPassageForAPlayerOfTheSocialNetwork) {
    launchOnAndroid();
    read("John", "11:35");
    EXPECT_FALSE(showsImage("images/button_fbshare.png"));

    G.facebook_ID = "12345";
    read("Contents", "1:1");
    EXPECT_FALSE(showsImage("images/button_fbshare.png"));

    social->token = "token";
    read("John", "11:35");
    tapImage("images/button_fbshare.png");
    ASSERT_EQ(social->dialogs.size(), 1);
    EXPECT_EQ(social->dialogs[0].description, "John 11:35 - 35  Jesus wept.");

    // A cancelled dialog must free the button again, so that a later tap opens a second one.
    social->closeDialog("cancelled");
    wait(2100);
    tapImage("images/button_fbshare.png");
    EXPECT_EQ(social->dialogs.size(), 2);
}

TEST_F(RoundServices, TheVideoIconPaysForALoadedVideoAndSurvivesAMissingOne) {
    launchOnAndroid();
    progressAndRankingScreen();
    wait(1500);
    EXPECT_FALSE(showsImage("getgold.png"));

    V.dontShowGoldRewardAdButton = false;
    G.ageRangeText = "under13";
    progressAndRankingScreen();
    wait(1500);
    EXPECT_TRUE(showsText("Not Required"));
    // No video has been loaded yet, so the tap shows nothing. It must not block the icon, which is
    // used again after the pause.
    tapImage("getgold.png");
    EXPECT_TRUE(ads->shown.empty());

    wait(1001);
    ads->load(AdType::rewardedVideo);
    tapImage("getgold.png");
    ASSERT_THAT(ads->shown, testing::ElementsAre(AdType::rewardedVideo));
    const int gold = G.goldCoins;
    // The reward and the closing arrive as two messages that both carry 3 gold. The player must be
    // paid once, not 6.
    for (const char* phase : {"adRewarded", "adClosed"})
        ads->send({AdType::rewardedVideo, phase, "Gold", "3"});
    wait(2000);
    EXPECT_EQ(savedRecord().goldCoins, gold + 3);
}

TEST_F(RoundServices, ComingBackCancelsTheRemindersWhateverTheLives) {
    notifications->token = "push-token";
    launchOnAndroid();
    // Without reminders that exist beforehand, the empty list at the end would prove nothing.
    // Suspending leaves them in place and coming back removes them, although the player still has
    // lives.
    ASSERT_FALSE(notifications->scheduled.empty());
    ASSERT_GT(G.lives, 0);

    driver->suspend();
    EXPECT_FALSE(notifications->scheduled.empty());
    driver->resume();
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(savedRecord().localNotifications, "none");
}

}  // namespace
}  // namespace game
