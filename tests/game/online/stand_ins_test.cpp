// The desktop's stand-ins for the outside services, as the player meets them in the game.
#include "game/frame/online.h"
#include "game/online/sign_in.h"
#include "services/desktop/desktop_services.h"
#include "support/game_test.h"

namespace game {
namespace {

class StandIns : public GameTest {
protected:
    void launchAs(const std::string& device) {
        options.game.device = device;
        // Without this, the record saved by the case before would still be there at the launch.
        // Other files in the folder stay, which is why a social login outlives the launch.
        std::filesystem::remove(options.game.documents / "game.json");
        // A known token and an answered tracking popup spare these tests the start-up prompts. The
        // last test of this file leaves both out and meets them.
        launchToTitle([](SavedRecord& record) {
            record.DB_id = "7";
            record.ageRangeText = "13plus";
            record.notificationsToken = "a-known-token";
            record.isAttPopupShown = "yes";
        });
        while (driver->alert()) pressAlert(driver->alert()->buttons.back());
    }

    // Every sheet says that it is one, and offers a way to succeed, to fail and to back out.
    void expectStandInSheet(const std::vector<std::string>& buttons) {
        const auto sheet = driver->alert();
        // ASSERT_TRUE leaves just this helper, not the calling test, so a caller goes on to press
        // its button even when no sheet came up. The check also keeps the optional from being read
        // while empty.
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(services::isStandInSheet(*sheet)) << sheet->title;
        EXPECT_THAT(sheet->text, testing::HasSubstr("no real service is reached"));
        EXPECT_EQ(sheet->buttons, buttons) << sheet->title;
    }
};

// Runs a table of cases: launch afresh, open a service, compare its sheet, press one choice, then
// test the outcome. The outcomes are functions because the table is built before the first launch
// and they must read the game's state after the press.
TEST_F(StandIns, EachSheetSaysWhatItIsAndEachChoiceHasItsOutcome) {
    const std::vector<std::string> apple{"Sign In",          "Hide My Email", "Without Names",
                                         "Signed In Before", "Fail",          "Cancel"};
    const std::vector<std::string> google{"Sign In", "Withhold Email", "Without Names", "Fail", "Cancel"};
    const std::vector<std::string> logIn{"Log In",        "Withhold Email", "Profile Without Id",
                                         "Profile Fails", "Fail",           "Cancel"};
    const std::vector<std::string> video{"Watch to the End", "Watch, Then None Loads", "Fail", "Cancel"};
    const auto connectedAs = [](const char* authType) {
        return [authType] { return G.isConnected() && G.auth_type == authType; };
    };
    const auto notConnected = [] { return !G.isConnected(); };
    // Captured by reference in paid, since the cases are built while this is still 0. The loop
    // sets it after each launch, so paid(3) compares with the gold of that launch.
    int goldBefore = 0;
    const auto paid = [&goldBefore](int gold) {
        return [&goldBefore, gold] { return G.goldCoins == goldBefore + gold; };
    };
    const auto alertIs = [this](const char* title) {
        return [this, title] { return alertTitle() == title; };
    };
    // The two refusals of a connect differ in their button.
    const auto refusedWith = [this](const char* button) {
        // The title is tested before the buttons, and the && keeps the alert from being read when
        // none is open.
        return [this, button] {
            return !G.isConnected() && alertTitle() == "Connect" &&
                   driver->alert()->buttons == std::vector<std::string>{button};
        };
    };
    // The name has arrived but the address has not: the player stays unconnected, with firstName
    // "Sam" and email "none", and the button reads "Okay" instead of "OK".
    const auto refusedWithoutAddress = [refusedWith] {
        return refusedWith("Okay")() && G.email == "none" && G.firstName == "Sam";
    };
    const auto connectThroughSocialNetwork = [] { loginToFacebook({}, [] {}); };
    const auto showVideo = [] {
        ironSource_init();
        // The advert is asked for 3000 after the start of the network, to give a first video time
        // to load. The test's own wait before it looks at the sheet has to be longer than this.
        engine::after(3000, [] { ironSource_showAd(services::AdType::rewardedVideo); });
    };

    // One row of the table. The buttons are compared in order with those of the sheet, and choice
    // is the one that gets pressed.
    struct Case {
        const char* device;
        std::function<void()> open;
        std::vector<std::string> buttons;
        const char* choice;
        std::function<bool()> outcome;
    };
    // On a fresh record "Signed In Before" brings neither name nor address and is refused with
    // "OK", while "Hide My Email" brings a name and is refused with "Okay".
    const Case cases[] = {
        {"ios", appleSignIn, apple, "Sign In", connectedAs("ASI")},
        {"ios", appleSignIn, apple, "Hide My Email", refusedWithoutAddress},
        {"ios", appleSignIn, apple, "Without Names",
         [=] { return refusedWith("OK")() && G.email != "none"; }},
        {"ios", appleSignIn, apple, "Signed In Before",
         [=] { return refusedWith("OK")() && G.email == "none"; }},
        {"ios", appleSignIn, apple, "Fail", notConnected},
        {"ios", appleSignIn, apple, "Cancel", notConnected},
        {"android", signInWithGoogle, google, "Sign In", connectedAs("GGL")},
        {"android", signInWithGoogle, google, "Withhold Email", refusedWithoutAddress},
        {"android", signInWithGoogle, google, "Without Names", refusedWith("OK")},
        {"android", signInWithGoogle, google, "Fail", alertIs("Error Sign In")},
        {"android", connectThroughSocialNetwork, logIn, "Log In", connectedAs("FB")},
        {"android", connectThroughSocialNetwork, logIn, "Withhold Email", alertIs("Facebook Connect")},
        {"android", connectThroughSocialNetwork, logIn, "Profile Without Id",
         [=] { return connectedAs("FB")() && G.facebook_ID == "0"; }},
        {"android", connectThroughSocialNetwork, logIn, "Profile Fails",
         [this] {
             // A failed profile request ends quietly: the waiting state is lifted, no name is
             // stored and no alert is shown.
             return !G.isConnected() && !V.G_pleaseWait && G.firstName == "none" && alertTitle().empty();
         }},
        {"android", connectThroughSocialNetwork, logIn, "Cancel",
         [] { return !G.isConnected() && V.currentScreen == "titleScreen"; }},
        {"android", showVideo, video, "Watch to the End", paid(3)},
        {"android", showVideo, video, "Watch, Then None Loads", paid(3)},
        {"android", showVideo, video, "Fail", paid(0)},
        {"android", showVideo, video, "Cancel", paid(0)},
    };
    for (const auto& [device, open, buttons, choice, outcome] : cases) {
        launchAs(device);
        // Read after the launch, which loads a new record, and before open, which may lead to a
        // payment.
        goldBefore = G.goldCoins;
        open();
        // Covers the delay of 3000 in showVideo and leaves 500 for the sheet to appear. The other
        // services need less.
        wait(3500);
        expectStandInSheet(buttons);
        pressAlert(choice);
        wait(2000);
        EXPECT_TRUE(outcome()) << device << " " << buttons.front() << " " << choice;
    }

    // A link is posted only when the player says so.
    launchAs("android");
    // Opens the first sheet ahead of the loop. Each pass answers the sheet that is open and then
    // asks for the next one, so the last pass leaves one unanswered.
    fbShare();
    // The login of the cases above is remembered, so the dialog comes at once.
    for (const auto& [choice, posted] : {std::pair("Post", true), {"Fail", false}, {"Cancel", false}}) {
        wait(100);
        expectStandInSheet({"Post", "Fail", "Cancel"});
        pressAlert(choice);
        wait(100);
        // The "SHARE" alert has to appear after "Post" and stay away after "Fail" and "Cancel". It
        // must be closed before the next sheet can be checked.
        EXPECT_EQ(alertTitle() == "SHARE", posted) << choice;
        if (posted) pressAlert("Ok");
        fbShare();
    }
}

TEST_F(StandIns, AppleRefusesALaterSignInForAsLongAsNoAddressIsKnown) {
    launchAs("ios");
    // The order matters. The first choice leaves the name "Sam" without an address, and the second
    // brings nothing new, so the remembered name leads to the same "Okay" refusal. On a fresh
    // record the second choice would end in "OK".
    for (const char* choice : {"Hide My Email", "Signed In Before"}) {
        appleSignIn();
        wait(100);
        pressAlert(choice);
        wait(500);
        EXPECT_EQ(alertTitle(), "Connect") << choice;
        EXPECT_EQ(driver->alert()->buttons, std::vector<std::string>{"Okay"}) << choice;
        EXPECT_EQ(G.firstName + " " + G.email, "Sam none") << choice;
        pressAlert("Okay");
    }
}

TEST_F(StandIns, AVideoThatIsNotLoadedShowsNothingAndPaysNothing) {
    launchAs("android");
    ironSource_init();
    wait(3000);
    // Taken before the first video, so both later checks measure from the same amount: 3 for the
    // video watched, and still 3 after the request that shows nothing.
    const int gold = G.goldCoins;
    ironSource_showAd(services::AdType::rewardedVideo);
    wait(100);
    pressAlert("Watch, Then None Loads");
    wait(2000);
    ASSERT_EQ(G.goldCoins, gold + 3);

    ironSource_showAd(services::AdType::rewardedVideo);
    wait(2000);
    EXPECT_EQ(alertTitle(), "") << "no video was loaded";
    EXPECT_EQ(G.goldCoins, gold + 3);

    // The choice above left no video loaded. After this long wait another is ready, without a
    // second call of ironSource_init.
    wait(60000);
    ironSource_showAd(services::AdType::rewardedVideo);
    wait(100);
    EXPECT_EQ(alertTitle(), "Rewarded Video (stand-in)") << "one has loaded since";
}

// What the real services keep on the device, the stand-ins keep in the documents folder.
TEST_F(StandIns, RememberTheTrackingDecisionThePushTokenAndTheSocialLogin) {
    // Set directly, because launchAs would fill in the token and the popup flag and dismiss the
    // very prompts this test is about.
    options.game.device = "ios";
    const auto launchWithNoToken = [this] {
        std::filesystem::remove(options.game.documents / "game.json");
        launchToTitle([](SavedRecord& record) {
            record.DB_id = "7";
            record.ageRangeText = "13plus";
        });
    };
    // Says "Yes" to notifications and backs out of everything else; returns the titles of what it met.
    const auto answerAlerts = [this] {
        std::vector<std::string> seen;
        // The alerts == 0 term lets the first pass wait for a prompt that is not up yet. Later
        // passes run while another alert is open, and the limit of 6 ends the loop if they keep
        // coming.
        for (int alerts = 0; alerts < 6 && (driver->alert() || alerts == 0); ++alerts) {
            wait(1500);
            if (!driver->alert()) continue;
            seen.push_back(alertTitle());
            pressAlert(alertTitle() == "Notifications" ? "Yes" : driver->alert()->buttons.back());
        }
        // Gives the last answer time to take effect, such as a push token that arrives after the
        // "Yes".
        wait(1500);
        return seen;
    };
    const testing::Matcher<std::vector<std::string>> hasTrackingPrompt =
        testing::Contains("Tracking (stand-in)");

    launchWithNoToken();
    EXPECT_THAT(answerAlerts(), hasTrackingPrompt);
    // At the moment of the "Yes" no token was known, so the answer is kept as "no" although the
    // token is stored soon after. In the second launch the token is there at once and the same
    // answer gives "yes".
    EXPECT_EQ(G.notificationsAccepted, "no") << "the token came later, from the listener";
    ASSERT_THAT(G.notificationsToken, testing::StartsWith("stand-in-"));

    // The same device without the game's record: the prompt is not shown again, and the token is there.
    launchWithNoToken();
    EXPECT_THAT(answerAlerts(), testing::Not(hasTrackingPrompt));
    EXPECT_EQ(G.notificationsAccepted, "yes") << "the token was read at once";
    // The test does not call ironSource_init itself, so a sheet here shows that the game started
    // the network during the launch, even with no tracking prompt.
    ironSource_showAd(services::AdType::rewardedVideo);
    wait(100);
    EXPECT_EQ(alertTitle(), "Rewarded Video (stand-in)") << "the network has started";
    pressAlert("Cancel");

    loginToFacebook({}, {});
    wait(100);
    pressAlert("Log In");
    answerAlerts();
    ASSERT_TRUE(G.isConnected());
    launch();
    wait(3000);
    // Clears whatever the launch brought up, so the title read below belongs to the share sheet.
    answerAlerts();
    fbShare();
    wait(100);
    EXPECT_EQ(alertTitle(), "Facebook Share (stand-in)") << "no login is asked for";
}

}  // namespace
}  // namespace game
