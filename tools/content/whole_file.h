// Whole files by path, for the content tools. Both throw std::runtime_error.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content {

inline std::string readWholeFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // An empty file sets the failbit of text here, and str() still gives the empty string.
    text << file.rdbuf();
    return text.str();
}

inline void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so a full disk shows in the check below only if the
    // file is closed first.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace content
