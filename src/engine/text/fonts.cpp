/*
 * Loads a font file at its first use and keeps the result, even an unusable one, so that a broken
 * file is read and warned about once.
 */
#include "engine/text/fonts.h"

namespace engine {

const Font& Fonts::named(const std::string& file) {
    if (file.empty()) return interfaceFont();
    const Font& font = load(file);
    return font.isUsable() ? font : interfaceFont();
}

const Font& Fonts::load(const std::string& file) {
    auto& font = fonts_[file];
    if (!font) {
        // The new entry is already in the map, so ids start at 1.
        font = std::make_unique<Font>(files_.read(file).value_or(""), static_cast<unsigned>(fonts_.size()));
        if (!font->isUsable()) warnings_.cannotLoad("font", file);
    }
    return *font;
}

}  // namespace engine
