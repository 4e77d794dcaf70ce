// The seeded player of player.h on each device, from a new install on.
#include <fmt/format.h>

#include "stress/player.h"

namespace game {
namespace {

class RandomPlayer : public Player, public testing::WithParamInterface<const char*> {};

TEST_P(RandomPlayer, NeverBreaksTheRecordAndAlwaysComesToRestOnOneScreen) {
    options.game.device = GetParam();
    const int stepCount = stress::scaled(300);
    constexpr int settleEvery = 50;
    launch();
    while (steps < stepCount && !HasFailure()) {
        step();
        if (steps % settleEvery == 0) settle();
    }
    if (!HasFailure()) settle();

    std::string taken;
    for (const auto& [action, times] : actions) taken += fmt::format(" {} {},", action, times);
    std::printf("%d steps:%s %d requests: %d answered, %d late, %d failed, %d garbled\n", steps,
                taken.c_str(), chaos->requests, chaos->answered, chaos->late, chaos->failed, chaos->garbled);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, RandomPlayer, testing::Values("simulator", "ios", "android"));

}  // namespace
}  // namespace game
