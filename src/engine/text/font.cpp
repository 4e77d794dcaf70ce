/*
 * Opens the same bytes with two libraries: HarfBuzz turns characters into glyph indices and
 * distances in ems, and FreeType turns such an index into a picture at a given pixel size. Both
 * read bytes_ in place, so it must neither change nor go before them. The shaping buffer and
 * FreeType's glyph slot are reused between calls, so shape and rasterize, though const, must not
 * run on one font from two threads at once.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace engine {

struct Font::Faces {
    Faces() = default;
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // This frees the face in `outlines` as well, so it is not released by itself.
        if (library) FT_Done_FreeType(library);
    }

    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

Font::Font(std::string bytes, unsigned id)
    : bytes_(std::move(bytes)), faces_(std::make_unique<Faces>()), id_(id) {
    // The blob refers to the bytes without copying them. bytes_ is declared before faces_ and is
    // therefore destroyed after it.
    hb_blob_t* blob = hb_blob_create(bytes_.data(), static_cast<unsigned>(bytes_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    faces_->shaper = hb_font_create(face);
    unitsPerEm_ = hb_face_get_upem(face);
    // The shaper keeps its own reference to the face, and the face to the blob.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    if (FT_Init_FreeType(&faces_->library) == 0) {
        FT_New_Memory_Face(faces_->library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                           static_cast<FT_Long>(bytes_.size()), 0, &faces_->outlines);
    }
    // Half of the line gap goes above the letters. With an ascender of 800, a descender of -200, a
    // gap of 100 and 1000 units to the em, the ascent is 0.85 and the line height 1.1. Without
    // extents the header's defaults stay.
    if (hb_font_extents_t extents; hb_font_get_h_extents(faces_->shaper, &extents)) {
        ascent_ = (extents.ascender + extents.line_gap / 2.0) / unitsPerEm_;
        lineHeight_ = (extents.ascender - extents.descender + extents.line_gap) / unitsPerEm_;
    }
}

Font::~Font() = default;

bool Font::isUsable() const { return faces_->outlines != nullptr; }

bool Font::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces_->shaper, character, &glyph);
}

// Appends to `glyphs` without clearing it, so that a caller can shape one text in several runs.
void Font::shape(std::u32string_view characters, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = faces_->buffer;
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(characters.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // A cursor or a line break may fall between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(faces_->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is an index into `characters`, since the text was added as UTF-32. HarfBuzz
        // measures y upwards and the layout downwards, hence the minus.
        glyphs.push_back({this,
                          infos[i].codepoint,
                          characters[infos[i].cluster],
                          places[i].x_advance / unitsPerEm_,
                          {places[i].x_offset / unitsPerEm_, -places[i].y_offset / unitsPerEm_}});
    }
}

GlyphImage Font::rasterize(unsigned glyph, double pixelSize, double shift) const {
    // FreeType takes sizes and shifts in 64ths of a pixel: a size of 12.5 becomes 800, and a shift
    // of 0.25 becomes 16.
    constexpr double unitsPerPixel = 64;
    constexpr FT_UInt dotsPerInch = 72;  // makes a point a pixel
    FT_Face face = faces_->outlines;
    // Light hinting sharpens horizontal edges and leaves widths alone.
    if (!face ||
        FT_Set_Char_Size(face, 0, std::lround(pixelSize * unitsPerPixel), dotsPerInch, dotsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    // Has to come between loading and rendering, because rendering replaces the outline with a
    // bitmap.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * unitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    // With a clear pixel all round, which keeps the edges smooth when the glyph is turned or scaled.
    const FT_Bitmap& coverage = face->glyph->bitmap;
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    // Coordinates here include the border: a glyph of 5 by 7 pixels fills columns 1 to 5 and rows
    // 1 to 7 of a bitmap of 7 by 9.
    const auto coverageAt = [&](int x, int y) {
        if (x == 0 || y == 0 || x > width || y > height) return 0.0;
        return coverage.buffer[(y - 1) * coverage.pitch + x - 1] / 255.0;
    };
    // The corner moves out by the border's one pixel. bitmap_top counts upwards from the baseline,
    // so a top of 10 gives a y of -11.
    return {whiteShape(width + 2, height + 2, coverageAt),
            {face->glyph->bitmap_left - 1.0, -face->glyph->bitmap_top - 1.0}};
}

}  // namespace engine
