// The connect screen and the four ways to connect, sharing through the social network, and its photos.
#include "game/frame/online.h"
#include "support/scripted_services.h"

namespace game {
namespace {

using testing::ElementsAre;

// The middle name has a purpose: a profile named "Ann Mary Lee" has to give the nickname "Ann L",
// the first word and the initial of the last one.
constexpr const char* annsProfile = R"({"name":"Ann Mary Lee","id":"12345678","email":"ann@a.example"})";

class Connect : public ScriptedServicesTest {
protected:
    // The device is set before launchToTitle, because the game starts with these options. A second
    // call in the same test starts the game again, which is how a test changes from iOS to
    // Android.
    void openConnectScreen(const std::string& device = "ios") {
        options.game.device = device;
        launchToTitle([](SavedRecord& record) {
            record.DB_id = "7";
            record.ageRangeText = "13plus";
            record.notificationsToken = "a-known-token";
        });
        showConnectScreen();
    }

    // Builds the connect screen again in the running game, so that values a test has just changed
    // in G or processFlags count when the buttons are made. No launch happens, and the record
    // stays as it is.
    void showConnectScreen() {
        connectScreen();
        waitForScreen("connectScreen");
    }

    void openForm() {
        tapText("Connect via Email");
        waitForScreen("emailRegistrationScreen");
    }

    // The text goes in after whatever the field already holds, so an entry kept from before has to
    // be erased first if it is to be replaced.
    void enter(const std::string& text) {
        driver->type(text);
        driver->pressKey("enter");
    }

    void erase(int characters) {
        while (characters-- > 0) driver->pressKey("backspace");
    }

    // Counts by the column name in what was sent since the network was made, so a test that
    // expects one more has to take the count beforehand.
    int registrationsSent() const { return network->count("auth_type"); }

    // Goes by the end of the address, whatever player the photo belongs to. The cast turns the
    // signed count of the algorithm into the int that the tests compare with.
    int photoRequests() const {
        return static_cast<int>(std::ranges::count_if(
            network->requests, [](const auto& request) { return request.url.ends_with("/picture"); }));
    }
};

TEST_F(Connect, OffersAppleOnlyWhereItExists) {
    openConnectScreen();
    EXPECT_TRUE(showsText("Sign in with Apple"));
    // Sign in with Apple came with iOS 13, so 12.4 is a system that lacks it.
    G.iOSversion = 12.4;
    showConnectScreen();
    EXPECT_FALSE(showsText("Sign in with Apple"));

    openConnectScreen("android");
    EXPECT_FALSE(showsText("Sign in with Apple"));
    tapText("Later");
    wait(20);
    EXPECT_EQ(V.currentScreen, "spinScreen");
}

TEST_F(Connect, IsNeverShownToAChildOnAndroid) {
    openConnectScreen("android");
    // The group left by the helper has to go first. Otherwise the check below would find the old
    // screen and could not tell whether connectScreen made a new one.
    V.G_connect.remove();
    G.ageRangeText = "under13";
    // A different page is set so that page::connect afterwards can only come from the call, which
    // marks the page even though it draws no screen for the child.
    G.page = page::intro;
    connectScreen();
    EXPECT_FALSE(V.G_connect);
    EXPECT_EQ(G.page, page::connect);
    waitForScreen("titleScreen");
}

// Lives and gold are noted before the first connect and compared after the second. One reward
// gives 5 lives and 10 gold; a second one would make it 10 and 20.
TEST_F(Connect, TheFirstConnectIsRewardedAndASecondIsNot) {
    openConnectScreen();
    const int lives = G.lives;
    const int gold = G.goldCoins;
    tapText("Sign in with Apple");
    // "É" takes two bytes in UTF-8. The nickname needs the whole letter, so an initial cut after
    // one byte would break it.
    apple->answer({.givenName = "Ann", .familyName = "Éva", .email = "ann@a.example"});
    wait(6000);
    EXPECT_EQ(savedRecord().auth_type, "ASI");
    EXPECT_EQ(savedRecord().nickName, "Ann É");
    EXPECT_TRUE(V.G_chooseQuestions);

    // Later sign-ins bring neither names nor address.
    const int sent = registrationsSent();
    showConnectScreen();
    tapText("Sign in with Google");
    google->answer({});
    wait(6000);
    EXPECT_EQ(driver->alert().value().text, "Google Sign In Successful!");
    // The second sign-in is still sent and replaces the way of connecting; it is just the reward
    // that is left out.
    EXPECT_EQ(registrationsSent(), sent + 1);
    EXPECT_EQ(savedRecord().auth_type, "GGL");
    EXPECT_EQ(savedRecord().lives, lives + 5);
    EXPECT_EQ(savedRecord().goldCoins, gold + 10);
}

TEST_F(Connect, LeadsToTheTitleFirstAndThenToTheTutorial) {
    for (const bool reachedTitle : {false, true}) {
        openConnectScreen();
        // These values are set after the launch, since the helper has already been to the title
        // screen by then. They put the player back to before the tutorial and before any
        // registration.
        V.reachedTitleScreen = reachedTitle;
        G.shownTutorial = 0;
        G.registration = 0;
        tapText("Sign in with Apple");
        apple->answer({.givenName = "Ann", .familyName = "Lee", .email = "ann@a.example"});
        wait(1000);
        EXPECT_EQ(V.currentScreen, reachedTitle ? "tutorialPane" : "titleScreen");
    }
}

TEST_F(Connect, AppleIsRefusedWithoutNamesOrARealAddress) {
    openConnectScreen();
    // Each reply comes with the button of the alert it causes, or nullptr if it causes none. The
    // order matters, because names add up: the second reply leaves "Ann" without a last name, the
    // third brings "Lee" but a relay address, and the fourth brings nothing, so that just the
    // address is still missing.
    const std::pair<services::SignInReply, const char*> attempts[] = {
        {{.isError = true, .givenName = "Ann", .familyName = "Lee"}, nullptr},
        {{.givenName = "Ann"}, "OK"},
        {{.familyName = "Lee", .email = "x@privaterelay.example"}, "Okay"},
        {{}, "Okay"},
    };
    for (const auto& [reply, button] : attempts) {
        tapText("Sign in with Apple");
        // The listener is taken out before it is called. The next round can then succeed only if
        // its tap has asked Apple again, and not by answering the old request twice.
        std::exchange(apple->answer, nullptr)(reply);
        wait(200);
        if (button) pressAlert(button);
        EXPECT_EQ(alertTitle(), "");
    }
    EXPECT_FALSE(G.isConnected());
    // The refusal does not throw away the name that did arrive, while the relay address is not
    // kept as the player's own.
    EXPECT_EQ(savedRecord().lastName, "Lee");
    EXPECT_EQ(savedRecord().email, "none");
}

TEST_F(Connect, AGoogleErrorIsNotReportedAsASignIn) {
    openConnectScreen();
    tapText("Sign in with Google");
    EXPECT_THAT(google->clientIds, ElementsAre(V.googleClientIdIOS, V.googleClientIdAndroid));
    EXPECT_TRUE(showsText("Please wait..."));
    // The reply carries an address along with the error, so the last check shows that the error is
    // looked at first and the address is dropped.
    google->answer({.isError = true, .error = "No network", .email = "ann@a.example"});
    EXPECT_EQ(alertTitle(), "Error Sign In");
    pressAlert("Ok");
    wait(1100);
    EXPECT_EQ(alertTitle(), "");
    EXPECT_FALSE(V.G_pleaseWait);
    EXPECT_EQ(G.email, "none");
}

TEST_F(Connect, TheFormAsksAgainUntilEveryEntryIsRight) {
    openConnectScreen();
    openForm();
    // Two blanks count as an empty entry. In the same way " Ann " further down is saved as "Ann".
    enter("  ");
    EXPECT_EQ(driver->alert().value().text, "Your First Name cannot be blank");
    pressAlert("Okay");
    enter(" Ann ");
    // These two entries go through the Next button, the others through the enter key, so both ways
    // of leaving a field are covered.
    for (const char* text : {"Lee", "Annie"}) {
        driver->type(text);
        tapText("Next");
    }
    enter("Ann@A.example");
    enter("ann@b.example");
    EXPECT_EQ(alertTitle(), "Email Confirmation");
    pressAlert("Okay");
    EXPECT_TRUE(showsText("Email Address"));
    EXPECT_FALSE(G.isConnected());

    // The address field still holds the first address, so an empty entry submits that one again.
    // The confirmation differs from it in capitals alone and is accepted; the address is sent in
    // small letters.
    enter("");
    enter("ANN@a.example");
    wait(20);
    EXPECT_FALSE(V.G_emailReg);
    EXPECT_EQ(savedRecord().firstName, "Ann");
    EXPECT_EQ(savedRecord().auth_type, "email");
    EXPECT_TRUE(savedRecord().isConnected());
    // The quotes belong to the text looked for: they are those of the value in the SQL statement.
    EXPECT_EQ(network->count("'ann@a.example'"), 1);
}

TEST_F(Connect, AFormLeftHalfWayKeepsItsEntriesAndHearsNoMoreKeys) {
    openConnectScreen();
    openForm();
    enter("Ann");
    // "Lee" is typed but not entered. The enter key comes after the form has been left, and a
    // listener that had stayed behind would store the name then.
    driver->type("Lee");
    titleScreen();
    driver->pressKey("enter");
    EXPECT_EQ(G.lastName, "none");
    waitForScreen("titleScreen");

    showConnectScreen();
    openForm();
    // The field comes back with "Ann": one character less is "An", and "dy" makes it "Andy".
    erase(1);
    enter("dy");
    EXPECT_EQ(savedRecord().firstName, "Andy");
    EXPECT_EQ(alertTitle(), "");

    // A registration that arrives while the form is open ends its work: the next entry is not
    // stored.
    G.registration = 1;
    enter("Lee");
    EXPECT_EQ(G.lastName, "none");
    tapImage("closebutton.png");
    waitForScreen("titleScreen");
}

TEST_F(Connect, CompleteEntriesWithoutARegistrationAskTheServerAtStart) {
    for (const bool confirmed : {true, false}) {
        launchToTitle([&](SavedRecord& record) {
            record.DB_id = "7";
            record.firstName = record.lastName = record.nickName = "Anna";
            record.email = "ann@a.example";
            // A confirmation that is missing means the form was not completed, so there is nothing
            // to ask the server about.
            record.emailConfirmation = confirmed ? record.email : "";
        });
        EXPECT_EQ(network->count("SELECT emailValidationCode"), confirmed ? 1 : 0);
    }
}

using Social = Connect;

TEST_F(Social, SelfPlayPressesItsButton) {
    openConnectScreen();
    // The flag is set after the first screen was built, so that the screen built next is the one
    // that presses. The press comes a moment later, not during the drawing, hence the check before
    // and after the wait.
    processFlags.testAllQuestionsByPlayingThem = 1;
    showConnectScreen();
    EXPECT_TRUE(social->logins.empty());
    wait(400);
    EXPECT_EQ(social->logins.size(), 1);
}

TEST_F(Social, ALoginReadsTheProfileAndConnects) {
    openConnectScreen();
    tapText("Connect via Facebook");
    EXPECT_THAT(social->logins, ElementsAre(ElementsAre("email")));
    social->grantLogin();
    EXPECT_THAT(social->requests, ElementsAre("me?name,email"));
    social->sendProfile(annsProfile);
    EXPECT_FALSE(showsText("Connect via"));
    wait(1100);

    const SavedRecord record = savedRecord();
    EXPECT_EQ(record.auth_type, "FB");
    EXPECT_EQ(record.nickName, "Ann L");
    EXPECT_EQ(record.facebook_ID, "12345678");
    EXPECT_EQ(record.fbLoginAttempts, 1);
    EXPECT_EQ(photoRequests(), 1);
    EXPECT_FALSE(V.G_pleaseWait);
}

TEST_F(Social, APlayerWithATokenAndAnAddressIsConnectedAndNotJustToldSo) {
    openConnectScreen();
    social->token = "token";
    G.email = "old@a.example";
    G.nickName = "Annie";
    // Left is the way of connecting before, right the one after. Apple and Google are kept and get
    // "+FB" added; an email registration or an account that is already combined becomes plain
    // "FB".
    const char* cases[][2] = {{"ASI", "ASI+FB"}, {"GGL", "GGL+FB"}, {"email", "FB"}, {"ASI+FB", "FB"}};
    for (const auto& [before, after] : cases) {
        G.auth_type = before;
        int successes = 0;
        loginToFacebook([&] { ++successes; }, {});
        // A token and a known address are not enough: success is told when the profile has
        // arrived, and once per login.
        EXPECT_EQ(successes, 0);
        social->sendProfile(annsProfile);
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(G.auth_type, after);
    }
    EXPECT_TRUE(social->logins.empty());
    // The profile would give "Ann L", but a nickname the player already has is kept. With the
    // token no login was needed, so no attempt is counted either.
    EXPECT_EQ(G.nickName, "Annie");
    EXPECT_EQ(G.fbLoginAttempts, 0);
}

TEST_F(Social, AWithheldAddressIsAskedForAgainEvenWhenAnotherIsKnown) {
    openConnectScreen();
    G.email = "old@a.example";
    tapText("Connect via Facebook");
    social->grantLogin();
    // The profile lacks the address, and its id is a path instead of a number. The name is taken,
    // the id is not: it stays "0".
    social->sendProfile(R"({"name":"Ann Lee","id":"../game.json"})");
    EXPECT_EQ(alertTitle(), "Facebook Connect");
    pressAlert("Okay");
    waitForScreen("titleScreen");
    EXPECT_FALSE(G.isConnected());
    EXPECT_EQ(savedRecord().lastName, "Lee");
    EXPECT_EQ(savedRecord().facebook_ID, "0");

    // The login is asked for a second time, although one was granted and G.email holds an older
    // address.
    loginToFacebook({}, {});
    EXPECT_EQ(social->logins.size(), 2);
}

TEST_F(Social, TheOverlayComesDownWhateverGoesWrong) {
    using Type = services::SocialEvent::Type;
    openConnectScreen();
    const auto expectUsableScreenAfter = [&](double time) {
        wait(time);
        EXPECT_FALSE(V.G_pleaseWait);
        EXPECT_EQ(V.currentScreen, "connectScreen");
    };

    // A service that is not ready sends no event at all, so the overlay has to come down without
    // one.
    social->ready = false;
    tapText("Connect via Facebook");
    expectUsableScreenAfter(1100);
    social->ready = true;

    // An error, a reply that is no JSON, and valid JSON whose name is a list instead of text.
    const services::SocialEvent badReplies[] = {{.type = Type::request, .isError = true},
                                                {.type = Type::request, .response = "<html>"},
                                                {.type = Type::request, .response = R"({"name":[1]})"}};
    for (const auto& reply : badReplies) {
        tapText("Connect via Facebook");
        // Without this the check after the wait would also pass if the overlay had never been up.
        ASSERT_TRUE(V.G_pleaseWait);
        social->grantLogin();
        social->send(reply);
        expectUsableScreenAfter(1100);
    }

    tapText("Connect via Facebook");
    // This login gets no answer. The wait ends just after 20 seconds, when the overlay must be
    // gone.
    expectUsableScreenAfter(20100);
    const std::size_t logins = social->logins.size();
    tapText("Connect via Facebook");
    EXPECT_EQ(social->logins.size(), logins + 1) << "the button works again after the time-out";
    social->send({.type = Type::session, .phase = "loginCancelled"});
    waitForScreen("titleScreen");
    EXPECT_FALSE(G.isConnected());
}

TEST_F(Social, AShareLogsInFirstAndUsesAVerseOnce) {
    openConnectScreen();
    V.verseTextToShare = "John 11:35 - Jesus wept.";
    fbShare();
    // The share is counted when it is asked for, before the login is granted or the dialog is
    // closed.
    EXPECT_EQ(savedRecord().friendsInvited, 1);
    EXPECT_EQ(savedRecord().share, "Yes");
    social->grantLogin();
    // A login made for a share leads to the dialog and does not ask for the profile.
    EXPECT_TRUE(social->requests.empty());
    social->closeDialog(R"({"result":"success"})");
    EXPECT_EQ(alertTitle(), "SHARE");

    // The second share opens its dialog without another login. The verse was used up by the first,
    // so the general text takes its place.
    fbShare();
    ASSERT_EQ(social->dialogs.size(), 2);
    EXPECT_EQ(social->dialogs[0].description, "John 11:35 - Jesus wept.");
    EXPECT_EQ(social->dialogs[1].description, V.deviceShareText);
}

TEST_F(Social, ADismissedShareDoesNotTakeOverTheNextLogin) {
    openConnectScreen();
    fbShare();
    social->grantLogin();
    social->closeDialog("cancelled");
    EXPECT_EQ(alertTitle(), "");

    // If the dismissed share were still pending, this login would open a second dialog instead of
    // asking for the profile.
    loginToFacebook({}, {});
    social->grantLogin();
    social->sendProfile(annsProfile);
    EXPECT_EQ(social->dialogs.size(), 1);
    EXPECT_TRUE(G.isConnected());
}

TEST_F(Social, APhotoIsFetchedOnceAndOnlyANumberNamesItsFile) {
    openConnectScreen();
    // The photo is the image drawn last, so the end of the image list tells which file was used
    // for it.
    const auto photoShownFor = [&](const std::string& id) {
        showFBphoto(id, stage(), {0, 0}, 40);
        return driver->images().back().content;
    };
    const std::string picture = readFile("images/coin.png").value();
    // A real picture under a name that is no number: if the default picture is shown here, the
    // name is the reason. "555" is the opposite case, a proper number whose file holds no picture.
    writeDocument("certificate.jpg", picture);
    writeDocument("555", "not a picture");
    for (const char* id : {"certificate.jpg", "0", "", "-5", "555"}) {
        getFBphoto(id);
        EXPECT_EQ(photoShownFor(id), "images/defaultprofile.png") << id;
    }
    EXPECT_EQ(photoRequests(), 0);

    getFBphoto("12345678");
    // The request is still open, so the default picture stands in until the reply has been stored.
    EXPECT_EQ(photoShownFor("12345678"), "images/defaultprofile.png");
    EXPECT_EQ(network->requests.back().url, "https://" + V.socialGraphHost + "/v3.2/12345678/picture");
    network->requests.back().answer(picture);
    getFBphoto("12345678");
    EXPECT_EQ(photoRequests(), 1);
    EXPECT_EQ(photoShownFor("12345678"), "12345678");
}

}  // namespace
}  // namespace game
