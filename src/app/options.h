// The command line that `sarelune` and its developer builds share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "game/state/developer_switches.h"

namespace app {

struct GameOptions {
    std::string device = "simulator";  // or "ios", "android"
    std::optional<engine::Size> size;  // 450 x 800 when absent, or less if the desktop is smaller
    double notch = 0;
    std::string deviceId;             // the one kept for this machine when empty
    std::filesystem::path documents;  // in the user's data folder when empty
    std::string server;               // HOST:PORT in place of the host in the settings
    std::filesystem::path ca;
    std::filesystem::path settings;     // read over resources/settings.json
    game::DeveloperSwitches developer;  // only developer builds have options for these
};

}  // namespace app
