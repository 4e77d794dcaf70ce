// A question's countdown: the meter under the icon bar, and the seconds at the bar's right end. Both belong
// to the question's group, as do the ticks, so nothing of the countdown outlives its screen.
#pragma once

#include "engine/display.h"

namespace game {

// For V.countDown units, with the category and the question's number written over it.
void addCountDownMeter(engine::Group screen);
// For when the screen has slid in: the countdown starts a second later.
void L_next(engine::Group screen);

// Makes the meter as wide as the units that are left.
void redrawMeter();
void showSeconds(int seconds);
void addExtraTime();

}  // namespace game
