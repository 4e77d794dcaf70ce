// The services that work in the background: Game Center, notifications, attribution, analytics and adverts.
#include "game/frame/online.h"
#include "game/frame/startup.h"
#include "support/scripted_services.h"

namespace game {
namespace {

using services::AdType;
using testing::ElementsAre;
using NotificationType = services::NotificationEvent::Type;

// In seconds, the unit of secondsFromNow.
constexpr int hour = 3600;
constexpr int day = 24 * hour;

class OutsideServices : public ScriptedServicesTest {
protected:
    // The title screen starts the services.
    void launchOn(const std::string& device, const std::function<void(SavedRecord&)>& prepare = {}) {
        options.game.device = device;
        // The preparation of the test runs last, so it can replace the values set here, as the
        // attribution test does with its DB_id of "0".
        launchToTitle([&](SavedRecord& record) {
            record.DB_id = "7";
            record.registration = 1;
            record.ageRangeText = "13plus";
            if (prepare) prepare(record);
        });
    }

    // Serves as a preparation for launchOn and can also be applied to G while the game runs.
    static void withToken(SavedRecord& record) { record.notificationsToken = "a-known-token"; }
};

class GameCenterSignIn : public ScriptedServicesTest {
protected:
    GameCenterSignIn() { options.game.device = "ios"; }

    // The system listeners are started after the Game Center step, so their flag tells whether the
    // start got past it.
    static bool startWentOn() { return processFlags.systemListenersRun; }
};

TEST_F(GameCenterSignIn, HoldsTheStartUntilItAnswersAndIsNotRepeated) {
    launch();
    wait(1000);
    EXPECT_FALSE(startWentOn());
    // The last value is the player's name. The answer itself lets the start go on, with no further
    // wait.
    gameCenter->answer({"signed in", "G:123456", "Pilgrim"});
    EXPECT_TRUE(startWentOn());
    EXPECT_EQ(savedRecord().iOSplayerID, "G:123456");
    EXPECT_EQ(savedRecord().nickName, "Pilgrim");

    // The sign-in of the former launch is remembered in the record, so this start goes on at once
    // and the count stays at 1.
    launch();
    EXPECT_TRUE(startWentOn());
    EXPECT_EQ(gameCenter->signIns, 1);
}

TEST_F(GameCenterSignIn, AFailureIsTriedAgainInTheNextProcessOnly) {
    launch();
    // An answer without a name counts as a failure, and the id that came with it is not stored.
    gameCenter->answer({"signed in", "G:123456", std::nullopt});
    EXPECT_EQ(savedRecord().iOSplayerID, "none");
    // Starts the game again within the same process, where the failed sign-in is not repeated;
    // launch begins a new process and tries again.
    startGame();
    EXPECT_EQ(gameCenter->signIns, 1);
    launch();
    EXPECT_EQ(gameCenter->signIns, 2);

    options.game.device = "android";
    launch();
    EXPECT_EQ(gameCenter->signIns, 2);
}

TEST_F(GameCenterSignIn, ALateAnswerIsStoredButStartsNothing) {
    launch();
    // The start waits up to 15 seconds: at 14.9 it is still held, at 15.1 it has gone on without
    // the answer.
    wait(14900);
    EXPECT_FALSE(startWentOn());
    wait(200);
    EXPECT_TRUE(startWentOn());

    // The group is kept for comparison. A late answer that started the game again would build new
    // stars, and the two would differ.
    const Group starsOfThisStart = V.G_stars;
    // A nickname chosen in the meantime is not overwritten by the Game Center name, which goes
    // into iOSplayerName alone.
    G.nickName = "Annie";
    gameCenter->answer({"signed in", "G:123456", "Pilgrim"});
    EXPECT_EQ(V.G_stars, starsOfThisStart);
    EXPECT_EQ(savedRecord().iOSplayerName, "Pilgrim");
    EXPECT_EQ(savedRecord().nickName, "Annie");
}

// The wait is longer than any delay the other tests need for these services, so a count of zero
// means the service was left out and not just late.
TEST_F(OutsideServices, NoneButTheAdsStartInTheSimulator) {
    launchOn("simulator", withToken);
    wait(5000);
    EXPECT_TRUE(attribution->starts.empty());
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(analytics->starts, 0);
    EXPECT_EQ(ads->starts, 1);
}

TEST_F(OutsideServices, IosAsksForNotificationsUntilThePlayerAgrees) {
    launchOn("ios");
    pressAlert("Later");
    wait(20);
    EXPECT_EQ(savedRecord().allowNotificaitons, "Later");
    EXPECT_EQ(analytics->starts, 1);

    launchOn("ios");
    EXPECT_EQ(notifications->registrations, 0);
    // A token made of digits alone. The same one is sent as an event below and is not taken over.
    notifications->token = "12345678";
    pressAlert("Yes");
    wait(400);
    EXPECT_EQ(notifications->registrations, 1);
    // After a "Yes" analytics starts later than after "Later": still 1 after 400 ms, and 2 after
    // two more seconds.
    EXPECT_EQ(analytics->starts, 1);
    wait(2000);
    EXPECT_EQ(analytics->starts, 2);
    EXPECT_TRUE(notifications->scheduled.empty());

    notifications->send({.type = NotificationType::remoteRegistration, .token = "12345678"});
    EXPECT_EQ(G.notificationsToken, "none");
    notifications->send({.type = NotificationType::remoteRegistration, .token = "push-token"});
    G.score = 10;  // an empty record is never sent
    accessDB(Command::updateMainGameVariables);
    EXPECT_EQ(network->count("'push-token'"), 1);

    // From now on every process registers as it starts.
    launch();
    EXPECT_EQ(notifications->registrations, 2);
}

TEST_F(OutsideServices, ATokenBringsSixteenRemindersUntilTheModuleIsFinished) {
    notifications->token = "push-token";
    launchOn("android");
    EXPECT_EQ(alertTitle(), "");
    EXPECT_EQ(savedRecord().notificationsAccepted, "yes");
    EXPECT_EQ(savedRecord().localNotifications, "reminder 1");

    // A reference, so the later checks see the list as it is then and not a copy from the first
    // launch.
    const auto& reminders = notifications->scheduled;
    ASSERT_EQ(reminders.size(), 16);
    EXPECT_EQ(reminders[0].secondsFromNow, hour);
    EXPECT_EQ(reminders[0].text, V.notificationTitleText);
    // The distance counts from the first reminder, which comes after an hour: 14 days are
    // 1,209,600 seconds, and with the hour 1,213,200.
    EXPECT_EQ(reminders[4].secondsFromNow, 14 * day + hour);
    EXPECT_EQ(reminders[4].text, V.notificationsTextList[1]);
    EXPECT_EQ(reminders[15].secondsFromNow, 319 * day + hour);
    EXPECT_EQ(reminders[15].text, V.notificationsTextList[3]);

    // A second launch must not add its reminders to the existing ones, which would make 32.
    launchOn("android");
    wait(2000);
    EXPECT_EQ(reminders.size(), 16);

    // With every question answered there is nothing to remind the player of, and the next
    // initialisation empties the list.
    G.setNumberOfQuestionsAnswered(V.totalNumberOfQuestions);
    notifications_init();
    wait(3000);
    EXPECT_TRUE(reminders.empty());
}

TEST_F(OutsideServices, ANotificationClearsTheBadge) {
    launchOn("ios", withToken);
    // A remote notification without a badge leaves the 3 alone. One with a badge clears it to 0
    // and does not show its own 1; a local one clears it too.
    const std::pair<services::NotificationEvent, int> cases[] = {
        {{.type = NotificationType::remote}, 3},
        {{.type = NotificationType::remote, .badge = 1}, 0},
        {{.type = NotificationType::local}, 0}};
    for (const auto& [event, badge] : cases) {
        setAppBadge(3);
        notifications->send(event);
        EXPECT_EQ(appBadge(), badge);
    }
}

TEST_F(OutsideServices, TheNotificationThatOpenedTheAppIsHeardAtEveryStart) {
    options.launchNotification = {.type = NotificationType::remoteRegistration, .token = "launch-token"};
    launch();
    EXPECT_EQ(G.notificationsToken, "launch-token");

    // A different token is saved first, so that finding "launch-token" afterwards proves the
    // notification was heard again and not just loaded from the record.
    withToken(G);
    saveGame();
    startGame();
    EXPECT_EQ(G.notificationsToken, "launch-token");
}

TEST_F(OutsideServices, AttributionKeepsTwoEventsAndReportsOnceThereIsAServerId) {
    launchOn("android", [](SavedRecord& record) { record.DB_id = "0"; });
    // A second visit to the title screen must not start the service again.
    titleScreen();
    ASSERT_EQ(attribution->starts.size(), 1);
    EXPECT_EQ(attribution->starts[0].appId, "id" + V.iOSAppId);

    // The events arrive out of order and more than once. The one marked true and the device id are
    // not kept; of the others the first of each kind is, with "init" in front although the
    // attribution came earlier.
    attribution->send({true, "init", "", R"({"n":0})"});
    attribution->send({false, "received", "deviceId", R"({"n":1})"});
    attribution->send({false, "received", "attribution", R"({"campaign":2})"});
    attribution->send({false, "init", "", R"({"n":3})"});
    attribution->send({false, "init", "", R"({"n":4})"});
    attribution->send({false, "received", "attribution", R"({"n":5})"});
    EXPECT_EQ(readDocument("attrib.json"), R"({"appsflyerData":[{"n":3},{"campaign":2}]})");
    EXPECT_EQ(attribution->deviceIdRequests, 1);

    // Twenty seconds pass without a server id. With the id set, nothing has gone out after 31.9
    // seconds in all, and one report after 33.1.
    wait(20000);
    G.DB_id = "7";
    wait(11900);
    EXPECT_EQ(network->count("campaign"), 0);
    wait(1200);
    EXPECT_EQ(network->count("campaign"), 1);
}

TEST_F(OutsideServices, AdsWaitForTheTrackingAnswerAndAreForChildren) {
    tracking->decision = "notDetermined";
    launchOn("ios", withToken);
    EXPECT_EQ(ads->starts, 0);
    // The id becomes available with the player's answer, so it has to be read after that and not
    // at launch.
    ads->id = "tracked";
    tracking->answer();
    titleScreen();
    wait(2100);
    EXPECT_EQ(ads->starts, 1);
    EXPECT_EQ(G.IDFA, "tracked");
    // The advert settings are those for children even though this record belongs to the 13plus
    // group.
    EXPECT_EQ(ads->metadata["is_child_directed"], "true");
    EXPECT_EQ(ads->metadata["AdMob_MaxContentRating"], "MAX_AD_CONTENT_RATING_G");
    EXPECT_TRUE(ads->isLoaded(AdType::interstitial));
}

TEST_F(OutsideServices, OnlyAdTestAccountsSeeInterstitials) {
    launchOn("android", withToken);
    int wentOn = 0;
    // The caller's next step has to run each time although no advert is shown, or the game would
    // stop there.
    for (int attempt = 0; attempt < 2; ++attempt) ironSource_showAd(AdType::interstitial, [&] { ++wentOn; });
    wait(3000);
    EXPECT_EQ(wentOn, 2);
    EXPECT_TRUE(ads->shown.empty());

    processFlags.adTest = true;
    ironSource_showAd(AdType::interstitial);
    EXPECT_THAT(ads->shown, ElementsAre(AdType::interstitial));
    EXPECT_GT(channelVolume(V.musicChannel), 0);
    ads->send({AdType::interstitial, "adClosed"});
    // Closing one interstitial loads the next.
    EXPECT_TRUE(ads->isLoaded(AdType::interstitial));
    wait(1100);
    EXPECT_EQ(network->count("adsShown = adsShown"), 1);
}

TEST_F(OutsideServices, AVideoIsSilentOnIosAndPaysOnlyWhenRewardedBeforeItCloses) {
    launchOn("ios", withToken);
    const auto goldFrom = [&](std::initializer_list<const char*> phases) {
        const int before = G.goldCoins;
        // Each run uses up its video, so another has to be loaded before it can be shown.
        ads->load(AdType::rewardedVideo);
        ironSource_showAd(AdType::rewardedVideo);
        EXPECT_EQ(channelVolume(V.musicChannel), 0);
        for (const char* phase : phases) ads->send({AdType::rewardedVideo, phase, "Gold", "3"});
        EXPECT_GT(channelVolume(V.musicChannel), 0);
        wait(5000);
        return G.goldCoins - before;
    };
    EXPECT_EQ(goldFrom({"adRewarded", "adClosed"}), 3);
    // A reward that comes after the video was closed pays nothing, so the order of the two events
    // decides.
    EXPECT_EQ(goldFrom({"adClosed", "adRewarded"}), 0);
    EXPECT_EQ(goldFrom({"adClosed"}), 0);
}

}  // namespace
}  // namespace game
