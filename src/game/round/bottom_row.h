// The row of round buttons along the bottom of a screen: Continue, and what stands beside it.
#pragma once

#include "game/frame/widgets.h"

namespace game {

enum class RowPlace { leftEdge, leftOfMiddle, middle, rightOfMiddle, rightMargin, rightEdge };

struct RowButton {
    Object image;  // takes the touches
    Object halo;
};

// A picture on a dark disc, with turning circles around it.
RowButton addRowButton(Group group, const File& file, RowPlace place, double discOpacity = 0.65);

// What lies above this line is clear of the buttons and their circles.
double topOfBottomRow();

}  // namespace game
