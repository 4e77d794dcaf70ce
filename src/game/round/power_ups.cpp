/*
 * Lays out the row of four power-ups on a question and carries out their use. The lists of looks,
 * icons and halos all run in the order of the PowerUp values, which index them, so a change to one
 * must be made in all. A touch passes through use, which checks the question and the icon, takes
 * the gold, explains a first use and only then applies the effect. The Bible and the bolt end the
 * question through L_questionAnswered, while time and the bomb leave it open.
 */
#include "game/round/power_ups.h"

#include <fmt/core.h>

#include "engine/random.h"
#include "engine/system.h"
#include "game/frame/alerts.h"
#include "game/frame/counters.h"
#include "game/frame/effects.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/round/countdown.h"
#include "game/round/outcome.h"
#include "game/round/price_badge.h"
#include "game/rules/question.h"

namespace game {
namespace {

constexpr double dimmed = 0.5;
constexpr double iconSide = 0.16;      // of the screen's width
constexpr double roomForHalo = 0.015;  // likewise

struct Look {
    const char* image;
    double centerX;  // of the screen's width
    const char* firstUseTitle;
    const char* firstUseText;
};

const List<Look> looks{
    {"images/bibleicon.png", roomForHalo + iconSide / 2, "Bible Reference",
     "Consider reading the Bible reference before answering the question."},
    {"images/time.png", 0.365, "Time", "This will get you more time when you need it."},
    {"images/bomb.png", 0.635, "Choices", "Consider reducing your choices."},
    {"images/bolt.png", 1 - roomForHalo - iconSide / 2, "Bolt it!",
     "Use the bolt when you absolutely must have the answer."},
};

// What a touch handler needs to know about its icon. Each handler keeps a copy, so the badge has
// to be in place before the handler is made.
struct Control {
    PowerUp powerUp;
    int price = 0;
    Object badge;
    Object hintArrow;  // the row's one arrow, wherever it points
};

void flashAndShake() {
    const Object flash = newRect(V.G_question, wholeScreen());
    after(30, flash, [flash] { flash.remove(); });
    vibrate();
}

void removeWhiteCircles(PowerUp powerUp) {
    // The list stays empty until the halos appear, and the bomb can be used before that.
    if (!V.powerUpWhiteCircles_TD.empty()) V.powerUpWhiteCircles_TD[powerUp].remove();
}

void L_bibleIcon() { L_questionAnswered(noPane); }

void L_timeIcon() {
    flashAndShake();
    playSound(V.s_gong1);
    playSound(V.s_gong2);
    addExtraTime();
}

void L_bombIcon(Object badge) {
    removeWhiteCircles(bombPowerUp);
    // Dimming is also the lock: use turns away any icon whose alpha is below 1, so the bomb works
    // once in a question.
    V.iconObjs[bombPowerUp].setAlpha(dimmed);
    badge.setAlpha(dimmed);
    flashAndShake();
    playSound(V.s_bomb);

    for (const int pane :
         panesToBomb(V.correctAnswer, V.panesAnsweredWrong, randomInt(1, answerPaneCount - 1))) {
        // Bombed panes are listed with the wrong answers, so they also raise the number from which
        // the price of trying again and the count-up step are worked out.
        V.panesAnsweredWrong.add(pane);
        fadePaneOut(pane, 400);
    }
}

void L_boltIcon() {
    flashAndShake();
    playSound(V.s_bolt);
    L_questionAnswered(V.correctAnswer);
}

void explainFirstUse(const Control& control) {
    // The mark is saved, so each power-up is explained once and not once in every game.
    if (G.powerUpsTutorialClicked[control.powerUp] == 1) return;
    G.powerUpsTutorialClicked[control.powerUp] = 1;
    // There is one arrow for the whole row, so the first use of any power-up takes it away, even
    // if it pointed at another.
    control.hintArrow.remove();
    saveGame();

    const Look& look = looks[control.powerUp];
    // The price has already been paid here: 950 gold less 100 leaves 850, which is under the limit
    // and adds the advice.
    const std::string advice = G.goldCoins < 900 ? "\n(Use your gold wisely)" : "";
    showNotice(look.firstUseTitle, look.firstUseText + advice, "OK");
}

void use(const Control& control) {
    if (!V.questionIsOpen() || V.iconObjs[control.powerUp].alpha() < 1) return;
    if (control.powerUp == boltPowerUp) {
        if (V.boltBusy) return;
        // The handle of an empty timer serves as the busy mark, set before any gold is taken.
        V.boltBusy = after(1000, [] {});
    }
    // A refused payment ends in a buzzer, with neither explanation nor effect.
    if (!addToGold(-control.price)) {
        playSound(V.s_buzzer);
        return;
    }

    explainFirstUse(control);
    switch (control.powerUp) {
        case biblePowerUp: L_bibleIcon(); break;
        case timePowerUp: L_timeIcon(); break;
        case bombPowerUp: L_bombIcon(control.badge); break;
        case boltPowerUp: L_boltIcon(); break;
    }
}

void bob(Object object, double fromY, double toY) {
    // Each run starts the next with the two ends swapped, so the arrow keeps going up and down.
    tween(object, {.time = 500, .easing = Easing::inOutCubic, .y = toY, .onComplete = [object, fromY, toY] {
                       bob(object, toY, fromY);
                   }});
}

Object addHintArrow() {
    // Points at the first power-up whose mark is still 0, and there is no arrow once all have been
    // used.
    const std::optional<int> firstUnused = G.powerUpsTutorialClicked.positionOf(0);
    if (!firstUnused) return {};

    Rect place = V.iconObjs[*firstUnused].frame();
    place.y -= place.height;
    const Object arrow = newImage(V.G_powerUpIcons, "images/arrow.png", place);
    // Reads the third answer's place, so the answers must be laid out before the power-ups are
    // added with a hint.
    bob(arrow, place.y, V.answers_D[3].top());
    return arrow;
}

void offer(PowerUp powerUp, std::optional<int> price, Object hintArrow) {
    const Object icon = V.iconObjs[powerUp];
    // No price means not available: the icon is dimmed and gets no touch handler. A price of 0 is
    // free and usable, only without a badge.
    if (!price) {
        icon.setAlpha(dimmed);
        return;
    }
    Control control{powerUp, *price, {}, hintArrow};
    // Padded to three characters: a price of 5 gives " -5" and one of 50 gives "-50".
    if (*price > 0) control.badge = addPriceBadge(icon, fmt::format("{:>3}", -*price), V.color_darkBlue);
    fw_buttonTouch(
        icon, [control](const Touch&) { use(control); }, ButtonKind::touchDown);
}

}  // namespace

// At V.W 400 and V.H 800 the row starts at 730, and its icons, 64 high, end 6 above the bottom.
double powerUpRowTop() { return V.H - (iconSide + roomForHalo) * V.W; }

void addPowerUps(Group screen, int panesShown, bool withHint) {
    V.G_powerUpIcons = newGroup(screen);
    const double side = iconSide * V.W;
    for (const Look& look : looks) {
        const Point center{look.centerX * V.W, powerUpRowTop() + side / 2};
        V.iconObjs.add(addSquareImage(V.G_powerUpIcons, look.image, center, side));
    }

    const Object hintArrow = withHint ? addHintArrow() : Object();
    for (const PowerUp powerUp : {biblePowerUp, timePowerUp, bombPowerUp, boltPowerUp})
        offer(powerUp, powerUpPrice(powerUp, panesShown), hintArrow);
}

void addPowerUpHalosOnce() {
    // A list that has been filled marks the work as done, so the countdown can call this on every
    // tick.
    if (!V.powerUpWhiteCircles_TD.empty()) return;
    for (const Object icon : V.iconObjs) {
        const Object halo = showRotatingCircles(V.G_powerUpIcons, icon, 0).image;
        // Put behind the icons, since the circles are made after them and would lie on top.
        halo.toBack();
        V.powerUpWhiteCircles_TD.add(halo);
    }
}

}  // namespace game
