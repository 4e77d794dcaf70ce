// The seeded player of player.h on each device, from a new install on.
#include <fmt/format.h>

#include "stress/player.h"

namespace game {
namespace {

class RandomPlayer : public Player, public testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(RandomPlayer, NeverBreaksTheRecordAndAlwaysComesToRestOnOneScreen) {
    options.game.device = std::get<0>(GetParam());
    // A phone with a notch, and a tablet.
    if (options.game.device == "ios") {
        options.game.size = {390, 844};
        options.game.notch = 47;
    }
    if (options.game.device == "android") options.game.size = {768, 1024};
    const int stepCount = stress::scaled(200);
    constexpr int settleEvery = 50;
    // The number is a Start by its position: 0 is newInstall, 1 reinstall, 2 advanced. Reordering
    // that enum changes which case a test runs, while startNames goes on giving it the old name.
    startAs(static_cast<Start>(std::get<1>(GetParam())));
    // A failure ends the run, so the counts printed below are those that led to it. With
    // SARELUNE_STRESS=3 the 200 steps become 600, still with a settling at each multiple of 50.
    while (steps < stepCount && !HasFailure()) {
        step();
        if (steps % settleEvery == 0) settle();
    }
    if (!HasFailure()) settle();

    std::string taken;
    for (const auto& [action, times] : actions) taken += fmt::format(" {} {},", action, times);
    std::string seen;
    for (const auto& [screen, times] : screensSeen) seen += fmt::format(" {} {},", screen, times);
    std::printf("%d steps:%s\nscreens:%s\n%d requests: %d answered, %d late, %d failed, %d garbled\n", steps,
                taken.c_str(), seen.c_str(), chaos->requests, chaos->answered, chaos->late, chaos->failed,
                chaos->garbled);
}

constexpr std::array<const char*, 3> startNames = {"newInstall", "reinstall", "advanced"};

INSTANTIATE_TEST_SUITE_P(EachDevice, RandomPlayer,
                         testing::Combine(testing::Values("simulator", "ios", "android"),
                                          testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             // Gives names such as ios_reinstall, nine in all from three devices
                             // and three starts. GoogleTest takes only letters, digits and
                             // underscores here, and no name may come twice.
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                startNames[std::get<1>(info.param)]);
                         });

}  // namespace
}  // namespace game
