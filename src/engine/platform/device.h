// What the desktop knows about itself, and the phones that it can pose as.
#pragma once

#include <filesystem>
#include <string>

#include "engine/system.h"

namespace engine {

// "simulator", "ios" or "android", with the user's locale; the id and the safe area are left to the caller.
DeviceInfo deviceProfile(const std::string& name);

// The id that is kept in this folder; a random one is made at the first call.
std::string keptDeviceId(const std::filesystem::path& folder);

// Whether the desktop's opener may be given this: it would as readily open a local file or start a program.
bool isWebAddress(const std::string& url);

// Where the user's programs keep their data.
std::filesystem::path userDataFolder();

// `resources` beside the folder of the running program. Throws std::runtime_error when there is none.
std::filesystem::path resourceFolder();

}  // namespace engine
