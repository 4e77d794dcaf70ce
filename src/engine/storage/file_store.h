// Where the resource and documents folders are on the disk, and how their files are read and replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

namespace engine {

enum class WriteStep { open, write, sync, close, rename };

// Asked at each step of replacing a file; true makes that step fail, as a full or faulty disk would.
using WriteFault = std::function<bool(WriteStep step, const std::string& fileName)>;

struct FileStore {
    std::filesystem::path resources;
    std::filesystem::path documents;  // made when the first file is written
    WriteFault writeFault;            // may be empty

    // Nothing for a name that would lead out of its folder.
    std::optional<std::filesystem::path> pathOf(const File& file) const;

    [[nodiscard]] bool exists(const File& file) const;
    [[nodiscard]] std::optional<std::string> read(const File& file) const;

    // Resources cannot be changed.
    [[nodiscard]] bool replace(const File& file, std::string_view contents) const;
    // All or none: each is written beside its file first, and a rename that fails puts back what the files
    // renamed before it held.
    [[nodiscard]] bool replaceAll(const std::vector<FileContents>& files) const;
    void remove(const File& file) const;

private:
    std::optional<std::string> writeBeside(const File& file, std::string_view contents) const;
    bool takePlace(const std::string& temporary, const File& file) const;
};

}  // namespace engine
