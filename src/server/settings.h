// The publisher's settings that the server shares with the game, from the game's own settings.json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

struct Settings {
    std::string serverHost;
    std::uint64_t lengthCheckMultiplier = 0;
    std::string locationAccessMarker;
};

// Throws when the file cannot be read or lacks one of them.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace server
