/*
 * Checks the way from bytes to placed glyphs: UTF-8 is decoded, the text is broken into lines, and
 * each line is aligned within the width. Most checks compare one measurement with another, so they
 * do not depend on the metrics of a certain font.
 */
#include "engine/engine_test.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

using TextTest = EngineTest;

TEST(Utf8Test, KeepsWhatIsValidAndReplacesTheRest) {
    const std::string valid = "a\u00e9\u20ac\U0001F600";
    EXPECT_EQ(decodeUtf8(valid), U"a\u00e9\u20ac\U0001F600");
    EXPECT_EQ(encodeUtf8(decodeUtf8(valid)), valid);
    // A stray byte, an overlong form, a surrogate, and a sequence that is cut short.
    EXPECT_EQ(decodeUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82"),
              U"\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
}

TEST_F(TextTest, WrapsAtBlanksAndBreaksOnlyAWordThatIsTooWide) {
    // The width of four letters is the limit in the cases below. Nine letters need three lines (4
    // + 4 + 1), blanks at the end take no room, and an empty text is still one line high.
    const Size word = measureText("mmmm", {});
    const std::pair<const char*, int> cases[] = {{"", 1},          {"mmmm", 1},   {"mmmm   ", 1},
                                                 {"mmmm mmmm", 2}, {"m\n\nm", 3}, {"mmmmmmmmm", 3},
                                                 {"m mmmm m", 3},  {"mm-mmm", 2}};
    for (const auto& [text, lines] : cases) {
        const Size size = measureText(text, {.width = word.width});
        EXPECT_NEAR(size.height / word.height, lines, 1e-9) << text;
        // The size reports the width that was asked for, even for an empty text.
        EXPECT_EQ(size.width, word.width);
    }
}

TEST_F(TextTest, AlignsEachLineAndKeepsLeadingBlanks) {
    const auto firstPen = [&](const char* text, Align align) {
        return layOutText(text, {.width = 100, .align = align}, engine->fonts).glyphs.at(0).pen.x;
    };
    const double width = measureText("ab", {}).width;
    // The blank before the line break must not count, or the line would sit too far to the left.
    EXPECT_DOUBLE_EQ(firstPen("ab \nlonger", Align::center), (100 - width) / 2);
    EXPECT_DOUBLE_EQ(firstPen("ab", Align::right), 100 - width);
    // Leading blanks push the first glyph to the right and have no glyph of their own.
    EXPECT_GT(firstPen("  ab", Align::left), 0);
}

TEST_F(TextTest, SizeIsInProportionToTheFontSize) {
    const Text text = newText(stage(), "Sarelune", {.size = 7});
    const double width = text.width();
    text.setFontSize(70);
    // Holds only if advances are not rounded to whole pixels at either size.
    EXPECT_DOUBLE_EQ(text.width(), 10 * width);
}

TEST_F(TextTest, InvalidUtf8IsDrawnWithReplacementCharactersInAnyFont) {
    for (const char* font : {"", "fonts/ErasITC-Medium.ttf", "fonts/Arabella-Modified.ttf"}) {
        const TextBlock block = layOutText("a\xFF|", {.font = font}, engine->fonts);
        ASSERT_EQ(block.glyphs.size(), 3) << font;
        const PlacedGlyph& replacement = block.glyphs[1];
        // Asks the font the glyph was placed with, which may be another than the one requested.
        EXPECT_TRUE(replacement.font->has(replacementCharacter)) << font;
        EXPECT_NE(replacement.index, 0) << font;  // the font's sign for a missing glyph
        // The replacement must take up room, so that the next glyph does not land on it.
        EXPECT_GT(block.glyphs[2].pen.x, replacement.pen.x) << font;
    }
}

TEST_F(TextTest, AMissingFontIsNamedOnceAndReplaced) {
    testing::internal::CaptureStderr();
    // Measured twice, because the message may come only once.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(measureText("a", {.font = "none.ttf"}).width, measureText("a", {}).width);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot load the font none.ttf\n");
}

}  // namespace
}  // namespace engine
