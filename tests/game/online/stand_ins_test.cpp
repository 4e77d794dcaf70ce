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
        std::filesystem::remove(options.game.documents / "game.json");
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
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(services::isStandInSheet(*sheet)) << sheet->title;
        EXPECT_THAT(sheet->text, testing::HasSubstr("no real service is reached"));
        EXPECT_EQ(sheet->buttons, buttons) << sheet->title;
    }
};

TEST_F(StandIns, EachSheetSaysWhatItIsAndEachChoiceHasItsOutcome) {
    const std::vector<std::string> signIn{"Sign In", "Withhold Email", "Fail", "Cancel"};
    const std::vector<std::string> logIn{"Log In", "Withhold Email", "Fail", "Cancel"};
    const std::vector<std::string> video{"Watch to the End", "Fail", "Cancel"};
    const auto connectedAs = [](const char* authType) {
        return [authType] { return G.isConnected() && G.auth_type == authType; };
    };
    const auto notConnected = [] { return !G.isConnected(); };
    int goldBefore = 0;
    const auto paid = [&goldBefore](int gold) {
        return [&goldBefore, gold] { return G.goldCoins == goldBefore + gold; };
    };
    const auto alertIs = [this](const char* title) {
        return [this, title] { return alertTitle() == title; };
    };
    const auto connectThroughSocialNetwork = [] { loginToFacebook({}, [] {}); };
    const auto showVideo = [] {
        ironSource_init();
        engine::after(3000, [] { ironSource_showAd(services::AdType::rewardedVideo); });
    };

    struct Case {
        const char* device;
        std::function<void()> open;
        std::vector<std::string> buttons;
        const char* choice;
        std::function<bool()> outcome;
    };
    const Case cases[] = {
        {"ios", appleSignIn, signIn, "Sign In", connectedAs("ASI")},
        {"ios", appleSignIn, signIn, "Withhold Email", alertIs("Connect")},
        {"ios", appleSignIn, signIn, "Fail", notConnected},
        {"ios", appleSignIn, signIn, "Cancel", notConnected},
        {"android", signInWithGoogle, signIn, "Sign In", connectedAs("GGL")},
        {"android", signInWithGoogle, signIn, "Fail", alertIs("Error Sign In")},
        {"android", connectThroughSocialNetwork, logIn, "Log In", connectedAs("FB")},
        {"android", connectThroughSocialNetwork, logIn, "Withhold Email", alertIs("Facebook Connect")},
        {"android", connectThroughSocialNetwork, logIn, "Cancel",
         [] { return !G.isConnected() && V.currentScreen == "titleScreen"; }},
        {"android", showVideo, video, "Watch to the End", paid(3)},
        {"android", showVideo, video, "Fail", paid(0)},
        {"android", showVideo, video, "Cancel", paid(0)},
    };
    for (const auto& [device, open, buttons, choice, outcome] : cases) {
        launchAs(device);
        goldBefore = G.goldCoins;
        open();
        wait(3500);
        expectStandInSheet(buttons);
        pressAlert(choice);
        wait(2000);
        EXPECT_TRUE(outcome()) << device << " " << buttons.front() << " " << choice;
    }

    // A link is posted only when the player says so.
    launchAs("android");
    fbShare();
    pressAlert("Log In");
    for (const auto& [choice, posted] : {std::pair("Post", true), {"Fail", false}, {"Cancel", false}}) {
        wait(100);
        expectStandInSheet({"Post", "Fail", "Cancel"});
        pressAlert(choice);
        wait(100);
        EXPECT_EQ(alertTitle() == "SHARE", posted) << choice;
        if (posted) pressAlert("Ok");
        fbShare();
    }
}

}  // namespace
}  // namespace game
