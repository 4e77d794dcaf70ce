/*
 * Checks certificates, the sharing of the game and the rating prompt, from the tap to the saved
 * record. Most tests put a recording share sheet in place of the desktop's before the launch, so
 * they can read what was handed over and decide themselves how the share ends. One test keeps the
 * desktop sheet and presses its buttons instead. Outcomes are judged by savedRecord and the alert
 * shown, as a share must be counted in the stored record and not just in memory.
 */
#include "game/rewards/sharing.h"
#include "engine/render/bitmap.h"
#include "game/rewards/badges.h"
#include "game/rewards/certificate.h"
#include "rewards_fixture.h"
#include "services/desktop/desktop_services.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Keeps each payload and holds the listener back until the test calls end, so a share stays open
// as long as the test needs. A later show replaces the listener of the one before.
struct RecordedSheet : services::ShareSheet {
    bool isAvailable() const override { return available; }
    void show(const services::SharePayload& payload,
              std::function<void(const services::ShareOutcome&)> listener) override {
        payloads.push_back(payload);
        end = std::move(listener);
    }

    bool available = true;
    std::vector<services::SharePayload> payloads;
    std::function<void(const services::ShareOutcome&)> end;
};

class Sharing : public RewardsTest {
protected:
    void startOn(const std::string& device, bool connected = true) {
        options.game.device = device;
        // Fresh services for each launch, with the share sheet exchanged before start, because the
        // launch is what takes them up.
        options.services = services::desktopServices();
        options.services->shareSheet = sheet;
        start(3, 2, connected);
        // The record does not say that the tracking popup was shown, so the prompt may be open and
        // would be in the way of the alerts under test.
        if (alertTitle().starts_with("Tracking")) pressAlert("Allow");
    }

    // The text has one letter for each certificate, Y for earned. It must be set before the
    // achievements open.
    void openGrid(const std::string& certificates) {
        G.setCertsEarned(certificates);
        openAchievements();
        tapText("Share/Print Certificate");
        wait(1000);
    }

    // Gives an empty text when no alert is open, so callers can compare without checking first.
    std::string alertText() const { return driver->alert().value_or(Alert{}).text; }

    // Outlives the launches within a test, so payloads add up and the newest is the last one.
    std::shared_ptr<RecordedSheet> sheet = std::make_shared<RecordedSheet>();
};

TEST_F(Sharing, ACertificateAsksAnUnconnectedPlayerToConnect) {
    startOn("simulator", false);
    G.setCertsEarned("YNNNNN");
    G.newCertToCelebrateA = {1};
    openAchievements();
    pressAlert("Later");
    wait(10);
    EXPECT_FALSE(showsText("Share/Print"));
    // Putting off the connection must not use up the celebration: the certificate stays on the
    // list for a later visit.
    EXPECT_THAT(G.newCertToCelebrateA.items(), ElementsAre(1));

    openAchievements();
    pressAlert("OK");
    waitForScreen("connectScreen");
}

TEST_F(Sharing, TheGridShowsTheEarnedCertificatesAndCelebratesNewOnesOnce) {
    startOn("simulator");
    G.newCertToCelebrateA = G.newCertToCelebrateB = {3};
    G.setBestFinished(85, 4321);
    // The grid fills row by row in two columns. The third certificate comes to the second row on
    // the left, the sixth to the third row on the right, which the positions below confirm.
    openGrid("NNYNNY");
    EXPECT_TRUE(savedRecord().newCertToCelebrateA.empty());
    EXPECT_TRUE(savedRecord().newCertToCelebrateB.empty());
    for (const char* text :
         {"Ruth Harlow", "Dated this 5th day of March, 2026", "March 5, 2026", "4321", "85%"}) {
        EXPECT_TRUE(showsText(text)) << text;
    }
    EXPECT_FALSE(showsText("NEW TESTAMENT"));
    EXPECT_LT(boundsOf("SIGNS & WONDERS").right(), V.MW);
    EXPECT_GT(boundsOf("SARELUNE").x, V.MW);
    EXPECT_GT(boundsOf("SARELUNE").y, boundsOf("Signs & Wonders").y);
}

// Each celebration is five bursts, one under the other, from the point given.
bool burstsFrom(Point point) {
    // Looks for the first burst of the five, which lies 0.02 of the screen height below the point
    // given. Half a unit is allowed for rounding.
    return std::ranges::any_of(V.starBursts, [point](const Effects::StarBurst& burst) {
        return std::abs(burst.group.x() - point.x) < 0.5 &&
               std::abs(burst.group.y() - point.y - 0.02 * V.H) < 0.5;
    });
}

TEST_F(Sharing, NewCertificatesBurstOverTheirBadgesAndThenTheirCells) {
    startOn("simulator");
    G.auth_type.clear();
    // The two lists are spent separately: A by the badges on the achievements screen, B by the
    // cells of the grid. They differ here so that one cannot pass for the other.
    G.newCertToCelebrateA = {2, 4};
    G.newCertToCelebrateB = {6, 2};
    G.setCertsEarned("NYNYNY");
    openAchievements();
    for (const int category : {2, 4}) {
        const Rect badge = boundsOf(G.achievementLabels[badgesBeforeCategories + category]);
        const auto images = driver->images();
        const auto image = std::ranges::find_if(images, [&](const drive::Shown& shown) {
            return shown.content.ends_with("ach-" + G.filenamesSuffixes[badgesBeforeCategories + category] +
                                           ".png");
        });
        ASSERT_NE(image, images.end());
        EXPECT_NEAR(image->bounds.center().x, badge.center().x, 0.5);
        EXPECT_TRUE(burstsFrom({image->bounds.center().x, image->bounds.y + 0.2 * image->bounds.height}))
            << category;
    }

    tapText("Share/Print Certificate");
    wait(2000);
    EXPECT_TRUE(showsText("Your Name"));
    const double top = boundsOf("Choose One").bottom() + 0.02 * V.H;
    // Below the heading the grid has three rows of equal height. Certificates 2 and 6 lie in the
    // right column, in rows 0 and 2, and their bursts start a tenth down the cell, not counting
    // one line of text.
    const double rowHeight = 0.333 * (V.H - top);
    for (const int row : {0, 2}) {
        const double cellTop = top + row * rowHeight;
        EXPECT_TRUE(burstsFrom({0.76 * V.W, cellTop + 0.1 * (rowHeight - V.mainFontSize)})) << row;
    }
    EXPECT_TRUE(savedRecord().newCertToCelebrateA.empty());
    EXPECT_TRUE(savedRecord().newCertToCelebrateB.empty());
}

TEST_F(Sharing, ASecondTapBuildsNoSecondGrid) {
    startOn("simulator");
    G.setCertsEarned("YNNNNN");
    openAchievements();
    // The place is noted while the button can be seen, as the grid will cover it. The taps then
    // strike before and during the opening, and a single close must be enough to get back.
    const Point button = boundsOf("Share/Print Certificate").center();
    driver->tap(button);
    driver->tap(button);
    wait(100);
    driver->tap(button);
    wait(1000);
    tapImage("closebutton.png");
    wait(1000);
    EXPECT_FALSE(showsText("Choose One"));
    EXPECT_TRUE(showsText("Achievements!"));

    driver->tap(button);
    wait(1000);
    EXPECT_TRUE(showsText("Choose One"));
}

TEST_F(Sharing, ATappedCertificateIsSavedAtFullSizeAndShared) {
    startOn("android");
    // A name far too wide for the certificate has to be shrunk to fit its line.
    G.lastName = std::string(60, 'W');
    openGrid("YNNNNN");
    EXPECT_LT(boundsOf("Ruth " + G.lastName).width, 0.3 * V.W);
    tapImage("certificate_small.jpg");
    EXPECT_TRUE(showsText("Sharing..."));
    wait(510);

    ASSERT_EQ(sheet->payloads.size(), 1U);
    EXPECT_EQ(sheet->payloads[0].image.name, "certificate.jpg");
    const Bitmap picture = decodeBitmap(readDocument("certificate.jpg").value()).value();
    EXPECT_EQ(picture.width, 3151);
    EXPECT_EQ(picture.height, 2401);
    // A point close to the lower right corner must carry colour, which shows that the picture was
    // painted out to its full size and not just in one part.
    EXPECT_GT(picture.at(3100, 2380).blue, 30);
    wait(1500);
    EXPECT_FALSE(showsText("Sharing..."));
}

TEST_F(Sharing, ACertificateThatCannotBeSavedIsNotShared) {
    // Makes writing fail for the certificate alone, so the game's own record can still be saved.
    options.writeFault = [](WriteStep, const std::string& file) { return file == certificateFilename; };
    startOn("android");
    writeDocument(certificateFilename, "an earlier one");
    openGrid("YNNNNN");
    tapImage("certificate_small.jpg");
    wait(510);
    EXPECT_THAT(alertText(), StartsWith("The chosen share failed."));
    EXPECT_TRUE(sheet->payloads.empty());
    // The earlier file must be gone too, or an old certificate could be taken for the one just
    // chosen.
    EXPECT_FALSE(readDocument(certificateFilename));
}

TEST_F(Sharing, OnlyACompletedShareCounts) {
    struct Case {
        const char* device;
        services::ShareOutcome outcome;
        int counted;
        bool isReported;
    };
    // On iOS "sent" counts with an activity such as "mail" and is reported as failed without one.
    // Android names no activity, so there "sent" is enough. Cancelling neither counts nor raises
    // an alert.
    for (const Case& each : {Case{"ios", {"sent", "mail"}, 1, false}, Case{"ios", {"sent"}, 0, true},
                             Case{"ios", {"cancelled"}, 0, false}, Case{"android", {"sent"}, 1, false},
                             Case{"android", {"cancelled"}, 0, false}}) {
        SCOPED_TRACE(each.device + (" " + each.outcome.action));
        startOn(each.device);
        const int before = G.friendsInvited;
        doDeviceShare();
        EXPECT_EQ(sheet->payloads.back().excludedActivities.size(), G.onIos() ? 6U : 0U);
        EXPECT_TRUE(fileExists(sheet->payloads.back().image));
        sheet->end(each.outcome);
        EXPECT_EQ(savedRecord().friendsInvited, before + each.counted);
        EXPECT_EQ(alertText().starts_with("The chosen share failed."), each.isReported);
    }
}

TEST_F(Sharing, SaysSoWhereThereIsNoShareSheet) {
    sheet->available = false;
    startOn("android");
    // With a Facebook id the player would be offered a choice of ways to share. The missing sheet
    // has to be reported before that.
    G.facebook_ID = "12345";
    doDeviceShareButIfFBthenChooseDeviceOrFBshare();
    EXPECT_THAT(alertText(), StartsWith("Cannot Share"));

    startOn("simulator");
    doDeviceShare();
    EXPECT_EQ(alertText(), "Simulator Share");
    EXPECT_TRUE(sheet->payloads.empty());
}

TEST_F(Sharing, TheDesktopSheetCanEndInEveryOutcome) {
    struct Case {
        const char* device;
        bool online;
        const char* button;
        int counted;
        const char* alert;
    };
    for (const Case& each :
         {Case{"ios", true, "Send", 1, ""}, Case{"ios", true, "Fail", 0, "The chosen share"},
          Case{"ios", true, "Cancel", 0, ""}, Case{"android", true, "Send", 1, ""},
          Case{"android", true, "Fail", 0, ""}, Case{"android", false, "", 0, "Cannot Share"}}) {
        SCOPED_TRACE(each.device + (" " + std::string(each.button)));
        options.game.device = each.device;
        options.services = services::desktopServices();
        start(3, 2, true);
        if (alertTitle().starts_with("Tracking")) pressAlert("Allow");
        // Set after the launch, so the game starts online and finds the network gone when sharing.
        // No sheet opens then, and the case has no button to press.
        network->connected = each.online;
        const int before = G.friendsInvited;
        doDeviceShare();
        if (each.online) {
            EXPECT_THAT(alertText(), testing::HasSubstr("deviceshareimage.jpg"));
            pressAlert(each.button);
            wait(10);
        }
        EXPECT_EQ(savedRecord().friendsInvited, before + each.counted);
        EXPECT_THAT(alertText(), StartsWith(each.alert));
    }
}

TEST_F(Sharing, ThePromptHardensItsRefusalAndLeadsToTheChooser) {
    startOn("ios");
    // The id is what makes "Yes" lead to the chooser instead of straight to the device's sheet.
    G.facebook_ID = "12345";
    askForShare();
    pressAlert("Not Now");
    wait(10);
    // The first refusal was "Not Now". Asked again, the prompt offers a plain "No".
    askForShare();
    EXPECT_THAT(driver->alert()->buttons, ElementsAre("Yes", "No"));
    pressAlert("Yes");
    wait(10);
    pressAlert("Yes via Device Share");
    wait(10);
    EXPECT_EQ(sheet->payloads.size(), 1U);
}

TEST_F(Sharing, TheRatingAnswerIsKeptAndYesOpensTheStoreOnADevice) {
    // Returns the rating from the saved record, so the answer must have been stored and not just
    // set in memory.
    const auto answer = [this](const std::string& button) {
        askForRating();
        pressAlert(button);
        wait(10);
        return savedRecord().rating;
    };
    startOn("simulator");
    EXPECT_EQ(answer("Yes"), "none");
    EXPECT_EQ(alertTitle(), "");

    startOn("android");
    EXPECT_EQ(answer("Yes"), "Yes");
    // On a device "Yes" leaves an alert open in place of the store, which has to be closed before
    // the next question. The simulator opens none and keeps "none".
    pressAlert("Close");
    EXPECT_EQ(answer("No"), "Not again");
}

}  // namespace
}  // namespace game
