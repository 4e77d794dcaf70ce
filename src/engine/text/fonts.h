// The fonts in use, each loaded once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/warnings.h"
#include "engine/storage/file_store.h"
#include "engine/text/font.h"

namespace engine {

class Fonts {
public:
    Fonts(const FileStore& files, Warnings& warnings) : files_(files), warnings_(warnings) {}

    // The interface font stands in for an empty name, and for a file that is missing or broken.
    const Font& named(const std::string& file);
    const Font& interfaceFont() { return load("fonts/interface.ttf"); }
    // Lends what neither a text's font nor the interface font has, the replacement character among them.
    const Font& fallbackFont() { return load("fonts/fallback.ttf"); }

private:
    const Font& load(const std::string& file);

    const FileStore& files_;
    Warnings& warnings_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
