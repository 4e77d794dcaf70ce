/*
 * Runs a question's clock as a chain of short timers, each of which takes some units off
 * V.countDown, redraws the meter and seconds, and sets up the next. The meter must be added first,
 * with V.countDown already set, and L_next then starts the chain. It ends when V.countDownActive
 * is cleared or the screen is no longer in place, and at zero it hands over to timeOut. The
 * drawing functions also serve outcome.cpp, which runs the remaining units down into the score.
 */
#include "game/round/countdown.h"

#include <algorithm>

#include "game/frame/widgets.h"
#include "game/round/outcome.h"
#include "game/round/power_ups.h"
#include "game/rules/question.h"

namespace game {
namespace {

constexpr double tickTime = 18;
// 100 units take about 154 ticks of 18 ms, so at least 2.8 seconds.
constexpr double unitsPerTick = 0.65;
constexpr double pausedTickTime = 200;
constexpr double unitsBeforeHalos = 990;

// Each colour comes once in a question, and in this order.
void warnAt(int seconds) {
    struct Warning {
        int seconds;
        Color color;
    };
    const List<Warning> warnings{{6, yellow}, {3, {1, 0, 0}}};

    // V.countDownWarnings is the number of colours already given. At 6 seconds it goes from 0 to 1
    // and the meter turns yellow; if extra time brings the clock past 6 again, the next one due is
    // red at 3, so yellow doesn't return.
    const int next = V.countDownWarnings + 1;
    if (next > warnings.size() || seconds != warnings[next].seconds) return;
    V.countDownMeter_D.setFill(warnings[next].color);
    V.countDownWarnings = next;
}

void L_countDownMeter(Group screen) {
    if (!V.countDownActive || !isInPlace(screen)) return;
    const auto tickAgain = [screen] { L_countDownMeter(screen); };
    // Behind a message, the shop or a wait sign no units are lost. The chain keeps checking at a
    // slower pace, since without a new timer it would end for good.
    if (V.displayMessageOrShopIsUp || V.G_pleaseWait) {
        after(pausedTickTime, screen, tickAgain);
        return;
    }

    V.countDown -= unitsPerTick;
    warnAt(secondsShown(V.countDown));
    showSeconds(secondsShown(V.countDown));
    if (V.countDown <= 0) {
        timeOut();
        return;
    }
    // Reached on every tick below the limit; the called function sees to it that the halos are
    // added once.
    if (V.countDown < unitsBeforeHalos) addPowerUpHalosOnce();
    redrawMeter();
    after(tickTime, screen, tickAgain);
}

// On a dark plate, since the meter behind it takes every colour.
void addCategoryLabel(Group screen, Point center) {
    // The text is made before the plate because the plate's width comes from it, and is then
    // brought back in front.
    const Text label = newText(screen, V.spinResultText, textStyle(bodyFont, 0.023 * V.H));
    label.setCenter(center);
    const double height = 0.031 * V.H;
    const Object plate =
        newRoundedRect(screen, Rect::around(center, label.width() + height, height), height / 2);
    plate.setFill(black.withAlpha(0.45));
    label.toFront();
}

}  // namespace

void addCountDownMeter(Group screen) {
    const double border = 0.004 * V.H;
    const Rect bar{0, V.bottomOfIcons + 2 * border, V.W, 0.04 * V.H};

    V.G_countDownMeter = newGroup(screen);
    V.countDownMeter_D = newRect(V.G_countDownMeter, bar);
    V.countDownMeter_D.setFill(V.currentCategoryFill);
    redrawMeter();
    for (const double top : {bar.y - border, bar.bottom()})
        newRect(V.G_countDownMeter, {0, top, V.W, border});
    addCategoryLabel(screen, bar.center());

    // Stays empty until the first tick. The count-up after an answer looks at this, and shows no
    // seconds if the clock never ran.
    V.timerCountDownText_D =
        newText(screen, "", textStyle(bodyFont, V.topLineFontSize, yellow), {0, V.topLineFontY});
    V.countDownActive = true;
}

void L_next(Group screen) {
    after(1000, screen, [screen] { L_countDownMeter(screen); });
}

void redrawMeter() {
    // The last tick can take the count below zero, which would give a negative width.
    const double width = V.W * std::max(V.countDown, 0.0) / fullCountDown;
    V.countDownMeter_D.setSize(width, V.countDownMeter_D.height());
}

void showSeconds(int seconds) {
    const std::string text = std::to_string(seconds);
    // Called on every tick, though the number seldom changes. The right edge is set after the
    // text, as a new number can have another width.
    if (text == V.timerCountDownText_D.text()) return;
    V.timerCountDownText_D.setText(text);
    V.timerCountDownText_D.setRight(0.985 * V.W);
}

void addExtraTime() {
    // Not capped, so the count can exceed fullCountDown; rewardRightAnswer cuts it back before the
    // points are counted.
    V.countDown += extraTimeUnits;
    V.countDownMeter_D.setFill(V.currentCategoryFill);
    redrawMeter();

    constexpr int blinkSteps = 14;
    const Group meter = V.G_countDownMeter;
    // Odd steps hide the meter and even ones show it, so the number of steps must be even for it
    // to end up visible, here after 1.4 seconds.
    for (int step = 1; step <= blinkSteps; ++step)
        after(100 * step, meter, [meter, step] { meter.setAlpha(step % 2 == 0 ? 1 : 0); });
}

}  // namespace game
