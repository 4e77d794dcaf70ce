/*
 * Places round buttons along the bottom of a screen, all sized and levelled by the middle one.
 * Widths set the sizes, so only the bottom margin depends on the height.
 */
#include "game/round/bottom_row.h"

#include "game/frame/effects.h"
#include "game/frame/screens.h"

namespace game {
namespace {

// Of the screen's width.
double centerOf(RowPlace place) {
    // Centres mirror each other about 0.5. With a disc 0.15 wide, 0.095 leaves 0.02 free at the
    // left edge and 0.905 leaves 0.02 at the right.
    switch (place) {
        case RowPlace::leftEdge: return 0.095;
        case RowPlace::leftOfMiddle: return 0.365;
        case RowPlace::middle: return 0.5;
        case RowPlace::rightOfMiddle: return 0.635;
        case RowPlace::rightMargin: return 0.855;
        case RowPlace::rightEdge: return 0.905;
    }
    return 0.5;
}

}  // namespace

Rect continueButtonPlace() {
    // At V.W 400 and V.H 800 without a notch: side 60, margin 8, top 732. topOfBottomRow then
    // gives 722.
    const double side = 0.15 * V.W;
    const double margin = (V.notchAddY > 0 ? 0.02 : 0.01) * V.H;
    return {V.MW - side / 2, V.H - margin - side, side, side};
}

RowButton addRowButton(Group group, const File& file, RowPlace place, double discOpacity) {
    const Rect middle = continueButtonPlace();
    const Point center{centerOf(place) * V.W, middle.center().y};
    const Object image = addRoundIcon(group, file, center, middle.width, discOpacity).image;
    return {image, showRotatingCircles(group, image).image};
}

double topOfBottomRow() { return continueButtonPlace().y - 0.025 * V.W; }

}  // namespace game
