/*
 * Checks how command lines become settings for the game, and how the driver's text commands act on
 * a running one. The command line tests call the parser directly and need no game. Each DriveTest
 * launches a fresh one and passes it single lines through run(), which answers "ok", a text
 * beginning with "error: " or, for "state", JSON. Where a command has an effect, the tests look
 * for it in that JSON or in the engine's own clock and date.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_process.h"
#include "drive/commands.h"
#include "engine/display.h"
#include "engine/timer.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace drive {
namespace {

using nlohmann::json;
using testing::StartsWith;

// An argument list begins with the program's name, so one is put in front for the parser to pass
// over.
app::CommandLine parse(app::Program program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "program");
    return app::parseCommandLine(program, static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, ReadsOptionsAndLetsTheLastOneWin) {
    // The second --ca replaces the first. A date without a time means noon, and 29 February is
    // accepted because 2024 is a leap year.
    const auto line = parse(app::Program::driver, {"--size", "390x844", "--ca", "a", "--ca", "b", "--date",
                                                   "2024-02-29", "--self-play"});
    EXPECT_FALSE(line.exitCode);
    EXPECT_THAT(line.game.size, testing::Optional(testing::FieldsAre(390, 844)));
    EXPECT_EQ(line.game.ca, "b");
    EXPECT_THAT(line.date, testing::Optional(testing::FieldsAre(2024, 2, 29, 12, 0)));
    EXPECT_EQ(line.game.developer.testAllQuestionsByPlayingThem, 1);
}

TEST(CommandLineTest, AnswersBadOptionsWithUsage) {
    // Each pair is wrong for its own program: the driver takes --self-play in the test above, but
    // the game does not. The others have a missing height, a zero width, an unknown device, a
    // negative notch, and a 29 February in a year without one.
    const std::pair<app::Program, const char*> cases[] = {
        {app::Program::game, "--self-play"},        {app::Program::developerBuild, "--seed=1"},
        {app::Program::game, "--size=450"},         {app::Program::game, "--size=0x800"},
        {app::Program::game, "--device=wrist"},     {app::Program::game, "--notch=-1"},
        {app::Program::driver, "--date=2025-02-29"}};
    for (const auto& [program, option] : cases) {
        // GoogleTest allows one capture at a time, so each round must end its own with
        // GetCapturedStderr() before the next begins.
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(program, {option}).exitCode, 2) << option;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Usage:"));
    }
}

// Sets an environment variable for as long as it lives.
class Environment {
public:
    // The old value is copied, because the text getenv() points to may change with setenv(). The
    // name is kept as a pointer only and has to outlive the object.
    Environment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, which is not the same as leaving it
    // empty.
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CommandLineTest, TheDeviceProfileAndTheFoldersFollowTheOptions) {
    const support::WorkFolder home;
    // Declared after `home`, so the variable is restored before the folder it names is deleted.
    const Environment dataFolder("XDG_DATA_HOME", home.path().string());
    const Environment locale("LC_ALL", "pt_BR.UTF-8");
    const std::filesystem::path ours = home.path() / "sarelune";

    const auto setup =
        app::engineSetupFor(parse(app::Program::game, {"--device=android", "--notch=44"}).game);
    EXPECT_EQ(setup.files.documents, ours / "documents");
    EXPECT_THAT(setup.device, testing::AllOf(testing::Field(&engine::DeviceInfo::platform, "android"),
                                             testing::Field(&engine::DeviceInfo::androidApiLevel, 34),
                                             testing::Field(&engine::DeviceInfo::safeAreaTop, 44),
                                             testing::Field(&engine::DeviceInfo::localeLanguage, "pt"),
                                             testing::Field(&engine::DeviceInfo::localeCountry, "BR")));

    // The id lies beside the documents, so that a player who deletes them keeps it.
    ASSERT_FALSE(setup.device.deviceId.empty());
    std::filesystem::remove_all(ours / "documents");
    // Another device is named this time, which shows that the id does not hang on the profile. The
    // notch is back at 0, as it belongs to the options of one call.
    const auto again = app::engineSetupFor(parse(app::Program::game, {"--device=ios"}).game);
    EXPECT_EQ(again.device.deviceId, setup.device.deviceId);
    EXPECT_EQ(again.device.platform, "ios");
    EXPECT_EQ(again.device.safeAreaTop, 0);

    // A given documents folder is used as it stands, with nothing appended. Without --device the
    // platform is "macos".
    const auto given = app::engineSetupFor(
        parse(app::Program::game, {"--device-id=abc", "--documents", home.path().c_str()}).game);
    EXPECT_EQ(given.device.deviceId, "abc");
    EXPECT_EQ(given.files.documents, home.path());
    EXPECT_EQ(given.device.platform, "macos");
}

// GoogleTest builds the fixture anew for each test, so no alert or text is left over from another.
class DriveTest : public game::GameTest {
protected:
    DriveTest() { launch(); }

    std::string run(const std::string& line) { return runCommand(*driver, line); }
};

TEST_F(DriveTest, AnswersABadCommandWithAnError) {
    // Covers an empty line, an unknown command, missing, negative and surplus arguments, and
    // targets that do not exist. "nan" is there because common number parsers accept it, though it
    // is no position.
    for (const char* line :
         {"", "dance", "wait", "wait -1", "wait 1 2", "tap 1 nan", "tap-text", "tap-text nothing such",
          "tap-image nothing.png", "alert OK", "shot /no/such/folder.png"}) {
        EXPECT_THAT(run(line), StartsWith("error: ")) << line;
    }
}

TEST_F(DriveTest, TapsTheEqualTextBeforeAHigherOneThatOnlyContainsIt) {
    for (const std::string label : {"Go on", "Go on and on \xFF"}) {
        // The labels have 5 and 14 bytes, so they lie at heights 100 and 280, far enough apart for
        // a tap to reach only one.
        const engine::Point position{50, 20.0 * static_cast<double>(label.size())};
        engine::newText(engine::stage(), label, {}, position).onTouch([label](const engine::Touch& touch) {
            if (touch.phase == engine::TouchPhase::ended)
                engine::showNativeAlert({"Tapped", label, {"Quite so"}});
            return true;
        });
    }
    // Both labels contain "Go on", so the alert's text tells which of them was touched.
    EXPECT_EQ(run("tap-text Go on"), "ok");
    EXPECT_EQ(json::parse(run("state"))["alert"],
              json({{"title", "Tapped"}, {"text", "Go on"}, {"buttons", {"Quite so"}}}));

    // Answers the first alert, so that the state read below can only show the second.
    EXPECT_EQ(run("alert Quite so"), "ok");
    EXPECT_EQ(run("tap-text and on"), "ok");
    // The byte FF never occurs in UTF-8, and JSON text must be valid UTF-8, so the state shows the
    // replacement character in its place.
    EXPECT_EQ(json::parse(run("state"))["alert"]["text"], "Go on and on \uFFFD");
}

TEST_F(DriveTest, TheDateMovesOnWhileTheGameIsSuspendedButTheClockDoesNot) {
    const int day = engine::localTime().day;
    const double start = engine::clockTime();
    // 86400000 milliseconds are one day. The date counts both waits, the clock only the 100
    // outside the suspension.
    for (const char* line : {"wait 100", "suspend", "wait 86400000", "resume"}) EXPECT_EQ(run(line), "ok");
    // Holds as long as the game's date does not start on the last day of a month, when the day
    // would fall back to 1.
    EXPECT_EQ(engine::localTime().day, day + 1);
    EXPECT_NEAR(engine::clockTime() - start, 100, 1e-6);
}

}  // namespace
}  // namespace drive
