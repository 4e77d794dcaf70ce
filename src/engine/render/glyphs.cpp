/*
 * Turns each glyph of a text block into a quad that shows its stamp. The pixel size on the display
 * is rounded to a raster size, which together with font, glyph and phase forms the atlas key, so a
 * glyph is rasterised only when the atlas lacks it. Upright text is set on whole pixels, with the
 * fraction in the stamp; other text is placed by the full transform.
 */
#include "engine/render/glyphs.h"

#include "engine/text/text_block.h"

namespace engine {
namespace {

constexpr int phases = 3;  // the places within a pixel at which a glyph can begin
constexpr double largestGlyph = 400;

// In quarters of a pixel. The steps grow with the size, so that a text that grows does not fill the atlas.
int rasterSizeFor(double pixelSize) {
    // The step is 1 below 16 pixels and doubles each time the size does. For 50.3 pixels there are
    // 201.2 quarters and the step is 4, which gives 200, or 50 pixels. The result is at least 1,
    // so it can be divided by.
    const double quarters = 4 * std::min(pixelSize, largestGlyph);
    const double step = std::max(1.0, std::exp2(std::floor(std::log2(quarters / 32))));
    return static_cast<int>(std::max(1.0, std::round(quarters / step) * step));
}

const Stamp& glyphStamp(Atlas& atlas, const PlacedGlyph& glyph, int rasterSize, int phase) {
    // Font and glyph take separate halves of the subject. The phase stays below `phases`, so size
    // and phase never collide in the variant: 40 and 2 give 122.
    const std::uint64_t subject = std::uint64_t{glyph.font->id()} << 32U | glyph.index;
    return atlas.stamp({StampKind::glyph, subject, rasterSize * phases + phase}, [&] {
        GlyphImage image =
            glyph.font->rasterize(glyph.index, rasterSize / 4.0, static_cast<double>(phase) / phases);
        return StampImage{std::move(image.bitmap), image.corner};
    });
}

}  // namespace

void paintText(const Placed& text, Batch& batch, Atlas& atlas) {
    const TextBlock& block = *text.node.text;
    const double pixelSize = block.style.size * text.toPixels.scale();
    // Written this way round, the test also turns away a size that is not a number.
    if (!(pixelSize > 0)) return;

    const int rasterSize = rasterSizeFor(pixelSize);
    const bool pixelForPixel = text.toPixels.isUpright() && pixelSize <= largestGlyph;
    const double unitsPerTexel = block.style.size * 4 / rasterSize;
    // A glyph can reach into the clip from a pen outside it, hence the margin.
    const Rect reach = batch.clip().grown(2 * pixelSize, 2 * pixelSize);
    const Pixel color = toPixel(text.node.fill, text.alpha);

    for (const PlacedGlyph& glyph : block.glyphs) {
        const Point origin{text.box.x + glyph.pen.x, text.box.y + glyph.pen.y};
        const Point pen = text.toPixels(origin);
        if (!reach.contains(pen)) continue;

        int phase = 0;
        Transform toPixels =
            text.toPixels * Transform{unitsPerTexel, 0, 0, unitsPerTexel, origin.x, origin.y};
        if (pixelForPixel) {
            // A pen at 10.4 is 31 thirds, so pixel 10 and phase 1; at 10.9 it is 33 thirds, so
            // pixel 11 and phase 0. `floor` keeps the phase from going negative left of zero: -0.4
            // gives pixel -1 and phase 2.
            const double steps = std::round(pen.x * phases);
            toPixels = {.dx = std::floor(steps / phases), .dy = std::round(pen.y)};
            phase = static_cast<int>(steps - toPixels.dx * phases);
        }
        // Used at once, since the next request may restart the atlas.
        const Stamp& stamp = glyphStamp(atlas, glyph, rasterSize, phase);
        batch.addQuad(stamp.sprite, toPixels, stamp.area, color, color);
    }
}

}  // namespace engine
