/*
 * Reads three required keys from a JSON file; invalid JSON, a missing key or a wrong type throws
 * an error that names the file.
 */
#include "server/settings.h"

#include <nlohmann/json.hpp>

#include "server/files.h"

namespace server {

Settings loadSettings(const std::filesystem::path& file) {
    try {
        const auto all = nlohmann::json::parse(readFile(file));
        // Filled by position, so the order must match the fields of Settings.
        return {all.at("serverHost"), all.at("lengthCheckMultiplier"), all.at("locationAccessMarker")};
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace server
