// One font file. HarfBuzz measures in the font's own units, so a layout is the same at every pixel density;
// FreeType draws each glyph at the size that the display needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Font;

// Lengths are in ems.
struct ShapedGlyph {
    const Font* font;
    unsigned index;
    char32_t character;
    double advance;
    Point offset;
};

struct GlyphImage {
    Bitmap bitmap;
    Point corner;  // the bitmap's top left, from the pen on the baseline
};

class Font {
public:
    // Bytes that are no font give one without glyphs, whose lines still have a height.
    Font(std::string bytes, unsigned id);
    ~Font();

    bool isUsable() const;
    unsigned id() const { return id_; }
    double ascent() const { return ascent_; }
    double lineHeight() const { return lineHeight_; }

    bool has(char32_t character) const;
    void shape(std::u32string_view characters, std::vector<ShapedGlyph>& glyphs) const;
    // `shift` moves the glyph to the right by a part of a pixel.
    GlyphImage rasterize(unsigned glyph, double pixelSize, double shift) const;

private:
    struct Faces;

    std::string bytes_;
    std::unique_ptr<Faces> faces_;
    unsigned id_;
    double unitsPerEm_ = 1;
    double ascent_ = 0.9;
    double lineHeight_ = 1.2;
};

}  // namespace engine
