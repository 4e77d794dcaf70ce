/*
 * Draws small scenes, takes the result back as a bitmap and checks single pixels or whole
 * pictures. The tests build objects on the stage, call for a screenshot, which renders a frame,
 * and compare levels with a tolerance, since edges and scaling give values in between. Others
 * watch what is written to stderr or how many bytes the textures take, so there the number and
 * order of frames drawn matter.
 */
#include "engine/engine_test.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << +arg.red << " " << +arg.green << " " << +arg.blue;
    // Levels run from 0 to 255 and colour parts from 0 to 1. For a part of 0.5 the target is
    // 127.5, so levels 116 to 139 pass.
    const auto near = [](int level, double part) { return std::abs(level - 255 * part) <= 12; };
    return near(arg.red, color.red) && near(arg.green, color.green) && near(arg.blue, color.blue);
}

class RenderTest : public EngineTest {
protected:
    // White on every fourth column: grey when shrunk smoothly, black or white when only sampled.
    void addStripes(const std::string& name, int side) {
        const Bitmap stripes = whiteShape(side, side, [](int x, int) { return x % 4 == 0; });
        ASSERT_TRUE(savePng(stripes, setup.files.resources / name));
    }
};

TEST_F(RenderTest, DrawsEachKindOfShapeWithSmoothEdges) {
    newRect(stage(), {0, 0, 50, 50}).setGradient(red, blue);
    // The frame starts at y 10, yet the pixel at y 9 is expected red: the stroke reaches outside
    // the frame. The pixel at (61, 11) lies within the frame but is cut off by the rounded corner.
    const Object framed = newRoundedRect(stage(), {60, 10, 60, 40}, 20);
    framed.setFill(blue);
    framed.setStroke(red, 6);
    newCircle(stage(), {160, 30.5}, 20).setAlpha(0.5);
    // Four units thick around y 70.5, the line covers 68.5 to 72.5. Row 70 is therefore full, row
    // 72 is half covered and comes out grey, and row 74 is empty.
    newLine(stage(), {0, 70.5}, {200, 70.5}, 4);
    for (const double side : {40, 120}) {  // from the atlas, and from its outline
        // The last point dents the slanted side. At side 40 the pixel (18, 103) is (18, 23) in the
        // polygon: inside the plain triangle, but outside once the corner at (10, 30) is cut in.
        newPolygon(stage(), {side - 40, 80}, {{0, 0}, {0, side}, {side, side}, {side / 4, side * 3 / 4}});
    }
    // The rectangle is far larger than its container, which must clip it to x 0 to 20 and y 250 to
    // 270. Hence (19, 269) is red while (20, 260) and (10, 249) stay black.
    newRect(newContainer(stage(), {0, 250, 20, 20}), {-50, -50, 100, 100}).setFill(red);

    constexpr Color grey{0.5, 0.5, 0.5};
    const std::pair<Point, Color> expected[] = {
        {{5, 0}, red},      {{5, 49}, blue},    {{90, 30}, blue},   {{90, 9}, red},      {{61, 11}, black},
        {{160, 30}, grey},  {{143, 13}, black}, {{50, 70}, white},  {{50, 72}, grey},    {{50, 74}, black},
        {{4, 115}, white},  {{18, 103}, black}, {{90, 190}, white}, {{130, 150}, black}, {{19, 269}, red},
        {{20, 260}, black}, {{10, 249}, black}};
    const Bitmap shot = engine->screenshot();
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(shot.at(point.x, point.y), Shows(color)) << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, TurnsAndScalesWhatItDrawsWithTheGroupsAroundIt) {
    const Object diamond = newRect(stage(), {140, 100, 40, 40});
    diamond.setAnchor(middle);
    // Turned about its centre (160, 120), the square reaches 28.3 units each way along the axes
    // instead of 20. So (186, 120) becomes white and the old corner at (143, 103) black.
    diamond.setRotation(45);
    const Group grown = newGroup();
    grown.setPosition({60, 250});
    // The radius of 5 becomes 15, so the circle ends at x 75, between the two pixels checked.
    grown.setScale(3);
    newCircle(grown, {}, 5);
    const Group turned = newGroup();
    turned.setPosition({100, 200});
    // A quarter turn points the line downwards, from (100, 200) to (100, 230).
    turned.setRotation(90);
    newLine(turned, {}, {30, 0}, 4).setFill(red);

    const std::pair<Point, Color> expected[] = {{{186, 120}, white}, {{143, 103}, black}, {{160, 96}, white},
                                                {{72, 250}, white},  {{78, 250}, black},  {{100, 225}, red},
                                                {{115, 200}, black}, {{100, 233}, black}};
    const Bitmap shot = engine->screenshot();
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(shot.at(point.x, point.y), Shows(color)) << point.x << ", " << point.y;
    }
}

TEST_F(RenderTest, ShrinksPicturesSmoothlyAndGoesOnPastBrokenOnes) {
    addStripes("stripes.png", 800);
    // The file begins as a PNG does, so it can be told from a good one only by reading on.
    ASSERT_TRUE(replaceFile({"broken.png", Folder::documents}, "\x89PNG\r\n\x1a\n but nothing of a picture"));
    EXPECT_EQ(imageSize("stripes.png")->width, 800);
    EXPECT_FALSE(imageSize({"broken.png", Folder::documents}));

    testing::internal::CaptureStderr();
    newImage(stage(), "stripes.png", {0, 0, 200, 200});
    newImage(stage(), "stripes.png", {0, 200, 50, 50});
    // Each bad picture is placed twice but must be reported once. They also cover the whole screen
    // above the stripes, which must still show through.
    for (int i = 0; i < 2; ++i) {
        newImage(stage(), {"broken.png", Folder::documents}, {0, 0, 200, 300});
        newImage(stage(), "none.png", {0, 0, 200, 300});
    }
    const Bitmap shot = engine->screenshot();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot load the picture none.png\nCannot load the picture broken.png\n");
    // One white column in four averages to 0.25, about level 64. Taking single pixels instead
    // would give 0 or 255.
    EXPECT_THAT(shot.at(100, 100), Shows(Color{0.25, 0.25, 0.25}));
    EXPECT_THAT(shot.at(25, 225), Shows(Color{0.25, 0.25, 0.25}));
}

TEST_F(RenderTest, AFrameThatOverflowsTheAtlasIsDrawnAllTheSame) {
    newText(stage(), "Amen", {.size = 40});
    newCircle(stage(), {100, 200}, 30);
    const Bitmap before = engine->screenshot();

    const Group giants = newGroup();
    // The 58 characters from A to z at size 390 are there to fill the atlas. Being transparent,
    // they leave the picture itself unchanged, so later shots can be compared with the first.
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        newText(giants, {letter}, {.size = 390, .color = transparent}, {0, -100});
    }
    engine->screenshot();
    const Bitmap afterwards = engine->screenshot();
    EXPECT_TRUE(std::ranges::equal(before.pixels, afterwards.pixels, {}, &Pixel::red, &Pixel::red));
    // Guards against two equal but empty pictures. The circle's area is about 2827 pixels, so the
    // count is reached only if the text is drawn as well.
    EXPECT_GT(std::ranges::count(before.pixels, 255, &Pixel::red), 2900);
}

TEST_F(RenderTest, PicturesThatAreNoLongerShownAreDropped) {
    addStripes("large.png", 1024);
    ASSERT_TRUE(replaceFile({"photo.png", Folder::documents}, *readFile("large.png")));
    // A frame is drawn before measuring, so the baseline includes what an empty stage needs.
    engine->screenshot();
    const std::size_t empty = memoryUse().textureBytes;
    // At four bytes a pixel one picture takes 4,194,304 bytes. Twelve kept together would be
    // 50,331,648, just over the limit below.
    for (int i = 0; i < 12; ++i) {
        const Object image = newImage(stage(), {"photo.png", Folder::documents}, {0, 0, 1024, 1024});
        engine->screenshot();
        image.remove();
    }
    EXPECT_LT(memoryUse().textureBytes - empty, 50'000'000);

    // This frame no longer contains the last picture; after it, the release must bring the use
    // back to exactly the baseline.
    engine->screenshot();
    releaseUnusedMemory();
    EXPECT_EQ(memoryUse().textureBytes, empty);
}

// On a display with two pixels to the unit, a text looks as one of twice the size does at one to one, and
// not like a small one blown up.
TEST_F(RenderTest, TextIsSharpOnADenseDisplay) {
    const Text text = newText(stage(), "Amen, Zo\u00eb", {.size = 15}, {3.3, 10});
    Painter& painter = engine->painter();
    constexpr Size dense{400, 600};
    // Paints the stage with both axes doubled onto 400 by 600 pixels, which stands for the dense
    // display.
    const Bitmap twice = painter.renderer().capture(
        dense, [&] { painter.paint({&engine->scene.stage()}, {.a = 2, .d = 2}, dense); });

    text.setFontSize(30);
    // The position is doubled along with the size, so that the glyphs fall on the same fractions
    // of a pixel in both pictures.
    text.setPosition({6.6, 20});
    const Bitmap single = engine->screenshot();
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < single.height; ++y) {
        for (int x = 0; x < single.width; ++x) {
            differing += std::abs(twice.at(x, y).red - single.at(x, y).red) > 24;
            inked += single.at(x, y).red > 128;
        }
    }
    EXPECT_GT(inked, 500);
    // At most about one pixel in fifty may differ. With 501 inked pixels that allows nine.
    EXPECT_LT(differing, inked / 50);
}

TEST_F(RenderTest, SavesAGroupWithItsOffScreenPart) {
    const Group group = newGroup();
    group.setPosition({-5000, 0});
    // The rectangle ends at 3151 by 2401, exactly the size saved below, while the group itself
    // lies 5000 units to the left of the screen.
    newRect(group, {3000, 2300, 151, 101}).setFill(red);
    const File file("certificate.jpg", Folder::documents);
    ASSERT_TRUE(saveAsJpeg(group, {3151, 2401}, file, 0.9));

    const Bitmap saved = decodeBitmap(*readFile(file)).value();
    EXPECT_THAT(saved.size(), testing::FieldsAre(3151, 2401));
    EXPECT_THAT(saved.at(3140, 2390), Shows(red));
    EXPECT_THAT(saved.at(10, 10), Shows(black));
    // A file cut off after 100 bytes must give no bitmap.
    EXPECT_FALSE(decodeBitmap(readFile(file)->substr(0, 100)));
}

}  // namespace
}  // namespace engine
