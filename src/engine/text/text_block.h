// A text broken into lines, with a place for every glyph, in content units.
#pragma once

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/text/fonts.h"

namespace engine {

struct PlacedGlyph {
    const Font* font;
    unsigned index;
    Point pen;  // on the baseline, from the block's top left
};

struct TextBlock {
    std::string text;
    TextStyle style;
    Size size;
    std::vector<PlacedGlyph> glyphs;  // without the blanks
};

// Lines break after blanks and hyphens, and inside a word only when it is wider than the block.
TextBlock layOutText(const std::string& text, const TextStyle& style, Fonts& fonts);

}  // namespace engine
