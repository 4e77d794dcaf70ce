// The shipped program in a window of an X server of its own, worked by a real pointer. All that the test
// sees of it is its saved record.
#include <chrono>
#include <sstream>
#include <thread>

#include "game/state/text.h"
#include "support/child_process.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::ChildProcess;

// Where the controls lie in a window of 450 x 800.
constexpr Point accept{225, 725};
constexpr Point continueButton{225, 758};
constexpr Point later{225, 744};
constexpr Point play{225, 110};
constexpr Point mainModule{225, 140};
constexpr Point wheel{225, 540};
constexpr Point bolt{407, 757};

class RealWindow : public GameTest {
protected:
    // It picks a display number that is free. Its screen is the window's size, so both have one origin.
    RealWindow()
        : xServer({"Xvfb", "-displayfd", "1", "-screen", "0", "450x800x24", "-nolisten", "tcp", "-noreset"},
                  home.path() / "xvfb.log") {}
    ~RealWindow() override { xServer.stop(SIGTERM); }

    void SetUp() override {
        ASSERT_TRUE(support::eventually([&] { return findDisplay(); })) << xServer.log();
    }

    bool findDisplay() {
        std::istringstream log(xServer.log());
        for (std::string line; std::getline(log, line) && !log.eof();) {
            if (toWholeNumber(line)) display = "DISPLAY=:" + line;
        }
        return !display.empty();
    }

    FoundRecord recordSoFar() const { return decodeRecord(readDocument("game.json").value_or("{}")).value(); }

    void click(Point point) const {
        const auto pixel = [](double place) { return std::to_string(static_cast<int>(place)); };
        ChildProcess({"env", display, "xdotool", "mousemove", pixel(point.x), pixel(point.y), "click", "1"},
                     home.path() / "xdotool.log")
            .wait();
    }

    // A click that comes before its screen does nothing, so they are made in turn until the record shows
    // that they have all been taken. That holds however slow the machine is.
    bool clickUntil(const std::vector<Point>& points, const std::function<bool(const FoundRecord&)>& isDone) {
        std::size_t clicks = 0;
        return support::eventually(
            [&] {
                if (isDone(recordSoFar())) return true;
                click(points[clicks++ % points.size()]);
                std::this_thread::sleep_for(200ms);
                return false;
            },
            120s);
    }

    support::WorkFolder home;
    ChildProcess xServer;
    std::string display;
};

TEST_F(RealWindow, ANewPlayerWithoutANetworkAnswersTheFirstQuestion) {
    const std::string closedPort = "127.0.0.1:1";
    ChildProcess game({"env", display, "HOME=" + home.path().string(), "SDL_VIDEODRIVER=x11",
                       "ALSOFT_DRIVERS=null", SARELUNE_PROGRAM, "--size", "450x800", "--documents",
                       options.game.documents, "--server", closedPort},
                      home.path() / "game.log");

    ASSERT_TRUE(clickUntil({accept}, [](auto& saved) { return saved.agreeToTerms == "yes"; })) << game.log();
    ASSERT_TRUE(clickUntil({continueButton}, [](auto& saved) { return saved.seenIntro.has_value(); }));
    ASSERT_TRUE(
        clickUntil({later, play, continueButton}, [](auto& saved) { return saved.shownTutorial > 0; }));
    // The music moves on when the wheel stops.
    ASSERT_TRUE(clickUntil({mainModule, wheel}, [](auto& saved) { return saved.gameMusicCounter > 0; }));
    // The bolt answers whichever question has come, and no time-out can pass for that.
    ASSERT_TRUE(clickUntil({bolt}, [](auto& saved) { return saved.numberOfQuestionsAnswered > 0; }));

    EXPECT_EQ(game.stop(SIGTERM), 0) << game.log();
    EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("Cannot load")));
    EXPECT_EQ(recordSoFar().numberOfQuestionsAnsweredRight, 1);
    EXPECT_GT(recordSoFar().score, 0);
}

}  // namespace
}  // namespace game
