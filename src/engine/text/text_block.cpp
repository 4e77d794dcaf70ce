/*
 * Lays out a text in stages: it is decoded and cut into paragraphs, each paragraph is shaped into
 * glyphs, the glyphs are cut into lines, and each line is placed in the block. Shaping and line
 * breaking work in ems, and the style's size turns these into content units. Lines are spans into
 * the shaped paragraphs, which must therefore stay alive and unchanged until the last line is
 * placed.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <span>

#include "engine/text/utf8.h"

namespace engine {
namespace {

using Glyphs = std::span<const ShapedGlyph>;

bool isBlank(const ShapedGlyph& glyph) { return glyph.character == U' '; }

bool mayBreakAfter(const ShapedGlyph& glyph) {
    return isBlank(glyph) || glyph.character == U'-' || glyph.character == U'\u2014';
}

double emsAcross(Glyphs glyphs) {
    double width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance;
    return width;
}

std::vector<std::u32string> paragraphsOf(const std::string& text) {
    // Starts with one paragraph, so that an empty text still has a line, and "a" with a newline
    // after it has two. Control characters other than newline and tab are dropped.
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') paragraphs.emplace_back();
        if (character == U'\t') paragraphs.back() += U' ';
        if (character >= U' ') paragraphs.back() += character;
    }
    return paragraphs;
}

// Characters that the font lacks are borrowed from the interface font, and failing that from the fallback
// font; one that no font has is left to the text's own font, which draws its sign for a missing glyph.
const Font& fontFor(char32_t character, const Font& font, Fonts& fonts) {
    if (font.has(character)) return font;
    if (const Font& lender = fonts.interfaceFont(); lender.has(character)) return lender;
    if (const Font& lender = fonts.fallbackFont(); lender.has(character)) return lender;
    return font;
}

// Cuts the text into the longest runs that one font can draw and shapes each as a whole, so that
// kerning works within a run. Fonts are compared by address, which holds because Fonts keeps one
// object for each file.
std::vector<ShapedGlyph> shape(std::u32string_view characters, const Font& font, Fonts& fonts) {
    std::vector<ShapedGlyph> glyphs;
    while (!characters.empty()) {
        const Font& lender = fontFor(characters[0], font, fonts);
        std::size_t length = 1;
        while (length < characters.size() && &fontFor(characters[length], font, fonts) == &lender) ++length;
        lender.shape(characters.substr(0, length), glyphs);
        characters.remove_prefix(length);
    }
    return glyphs;
}

// How many of the glyphs go on one line, the blanks at its end included.
std::size_t lineLength(Glyphs glyphs, double ems) {
    constexpr double tolerance = 1e-6;  // a text fits in its own measured width
    std::size_t lastBreak = 0;
    bool hasInk = false;
    double width = 0;
    // With letters one em wide and room for 4, "ab cd" breaks at the d: the width is 5, and the
    // last break, after the blank, gives 3. "abcdef" has no break and is cut at 4. Blanks alone do
    // not overflow a line, and blanks at its start are no place to break.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        if (!isBlank(glyphs[i])) {
            if (hasInk && width > ems + tolerance) return lastBreak > 0 ? lastBreak : i;
            hasInk = true;
        }
        if (hasInk && mayBreakAfter(glyphs[i])) lastBreak = i + 1;
    }
    return glyphs.size();
}

void wrap(Glyphs paragraph, double ems, std::vector<Glyphs>& lines) {
    // An empty paragraph still yields one empty line. For others lineLength returns at least 1, as
    // the first visible glyph is accepted however wide it is, so the loop ends.
    do {
        Glyphs line = paragraph.first(lineLength(paragraph, ems));
        paragraph = paragraph.subspan(line.size());
        while (!line.empty() && isBlank(line.back())) line = line.first(line.size() - 1);
        lines.push_back(line);
    } while (!paragraph.empty());
}

void place(Glyphs line, double baseline, TextBlock& block) {
    const double size = block.style.size;
    // In a block 100 wide, a line of 60 leaves 40: centred it starts at 20, right-aligned at 40. A
    // line wider than the block gives a negative slack and sticks out.
    const double slack = block.size.width - emsAcross(line) * size;
    double x = 0;
    if (block.style.align == Align::center) x = slack / 2;
    if (block.style.align == Align::right) x = slack;
    for (const ShapedGlyph& glyph : line) {
        const Point pen{x + glyph.offset.x * size, baseline + glyph.offset.y * size};
        // A blank is not drawn, but its advance below still moves the pen.
        if (!isBlank(glyph)) block.glyphs.push_back({glyph.font, glyph.index, pen});
        x += glyph.advance * size;
    }
}

}  // namespace

TextBlock layOutText(const std::string& text, const TextStyle& style, Fonts& fonts) {
    TextBlock block{text, style};
    // Written this way to turn away a size that is not a number as well. The size is a divisor
    // below.
    if (!(style.size > 0)) return block;

    const Font& font = fonts.named(style.font);
    std::vector<std::vector<ShapedGlyph>> paragraphs;
    for (const std::u32string& paragraph : paragraphsOf(text))
        paragraphs.push_back(shape(paragraph, font, fonts));

    std::vector<Glyphs> lines;
    for (const auto& paragraph : paragraphs) {
        if (style.width > 0) {
            wrap(paragraph, style.width / style.size, lines);
            block.size.width = style.width;
        } else {
            lines.emplace_back(paragraph);
            block.size.width = std::max(block.size.width, emsAcross(paragraph) * style.size);
        }
    }
    // Placed only now, because alignment needs the final width, which without wrapping is that of
    // the widest paragraph. Ascent and line height come from the text's own font even where glyphs
    // are borrowed: at size 20, with 0.9 and 1.2, the baselines are at 18 and 42.
    for (const Glyphs line : lines) {
        place(line, block.size.height + font.ascent() * style.size, block);
        block.size.height += font.lineHeight() * style.size;
    }
    return block;
}

}  // namespace engine
