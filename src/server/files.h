// Whole files. Both functions throw when they fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

std::string readFile(const std::filesystem::path& path);

// The file appears complete or not at all, and only its owner may read it.
void writePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace server
