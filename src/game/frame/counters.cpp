#include "game/frame/counters.h"

#include <algorithm>

#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rules/flights.h"

namespace game {
namespace {

constexpr int pointsPerCoin = 25;
constexpr const char* coinImage = "images/coin.png";
constexpr const char* heartImage = "images/heart.png";

struct Flight {
    const char* image;
    Object barIcon;
    double growth;  // its size at the bottom of the screen, in icons
    double time;

    Rect bottomPlace() const {
        return {V.MW - growth * barIcon.width() / 2, V.H, growth * barIcon.width(),
                growth * barIcon.height()};
    }
};

void fly(const Flight& flight, Rect from, Rect to, Easing easing) {
    const Object flier = newImage(stage(), flight.image, from);
    tween(flier, {.time = flight.time,
                  .easing = easing,
                  .x = to.x,
                  .y = to.y,
                  .width = to.width,
                  .height = to.height,
                  .onComplete = [flier] { flier.remove(); }});
}

// The arrival hangs on a free timer: a gain counts even if its picture is removed on the way.
void flyIn(const Flight& flight, const Action& arrive) {
    if (!flight.barIcon) {
        arrive();
        return;
    }
    playSound(V.s_woosh);
    fly(flight, flight.bottomPlace(), flight.barIcon.screenBounds(), Easing::outCubic);
    after(flight.time, arrive);
}

void flyOut(const Flight& flight) {
    if (flight.barIcon) fly(flight, flight.barIcon.screenBounds(), flight.bottomPlace(), Easing::inCubic);
}

void changeBy(int& counter, int amount) { counter = std::clamp(counter + amount, 0, largestCount); }

void saveAndShow() {
    saveGame();
    displayIconsIfNotOnTitleScreen();
}

void gainCoin(int value) {
    flyIn({coinImage, V.goldCoin_D, 5, 400}, [value] {
        changeBy(G.goldCoins, value);
        saveAndShow();
        playSound(V.s_coins);
    });
}

void payCoin(int value) {
    playSound(V.s_woosh);
    flyOut({coinImage, V.goldCoin_D, 5, 400});
    processFlags.goldStillOwed -= value;
    changeBy(G.goldCoins, -value);
    saveAndShow();
}

void gainHeart(int value) {
    flyIn({heartImage, V.heart_D, 5, 1500}, [value] {
        changeBy(G.lives, value);
        saveAndShow();
        if (V.lastTimeWePlayedHarpSound && clockTime() - *V.lastTimeWePlayedHarpSound <= 1500) return;
        V.lastTimeWePlayedHarpSound = clockTime();
        playSound(V.s_harp);
    });
}

void loseHeart(int value) {
    playSound(V.s_slidedown, 0.6);
    flyOut({heartImage, V.heart_D, 3, 500});
    changeBy(G.lives, -value);
    saveAndShow();
}

void startFlights(int amount, void (*startOne)(int value)) {
    const Flights flights = planFlights(amount);
    for (int flight = 1; flight <= flights.count; ++flight) {
        after(flight * flights.pause, [startOne, value = flights.valueOf(flight)] { startOne(value); });
    }
    sendCommand(Command::updateGvaluesEarnedOrPurchased, (flights.count + 2) * flights.pause);
}

void levelArrives(bool isFirst) {
    if (isFirst) playMusic(V.levelUpArrives, onceAfterFadeOut);
    G.setLevel(G.level + 1);
    changeBy(G.levels, 1);
    setTextOnPlate(V.levelText_D, V.levelPlate_D, std::to_string(G.level));
    if (G.level == 30) G.level30 = 1;
    saveAndShow();
}

}  // namespace

void addOneToScore() {
    changeBy(G.score, 1);
    playScore();
    if (G.score % pointsPerCoin == 0) {
        changeBy(G.coinsEarned, 1);
        addToGold(1);
    }
    displayIcons();
}

bool canPay(int price) { return canAfford(price, G.goldCoins, processFlags.goldStillOwed); }

bool addToGold(int addThis) {
    if (!canPay(-addThis)) {
        getMoreLivesAndGold(Shortage::gold);
        return false;
    }
    if (!V.goldCoin_D) {
        changeBy(G.goldCoins, addThis);
        saveGame();
        return true;
    }
    if (addThis < 0) processFlags.goldStillOwed -= addThis;
    startFlights(addThis, addThis > 0 ? gainCoin : payCoin);
    return true;
}

void addToLives(int addThis) {
    if (!V.heart_D) {
        changeBy(G.lives, addThis);
        saveGame();
        return;
    }
    startFlights(addThis, addThis > 0 ? gainHeart : loseHeart);
}

void addToLevel(int addThis) {
    constexpr double pause = 100;
    for (int icon = 1; icon <= addThis; ++icon) {
        after(icon * pause, [icon] {
            flyIn({"images/level.png", V.level_D, 8, 1500}, [icon] { levelArrives(icon == 1); });
        });
    }
    sendCommand(Command::updateGvaluesEarnedOrPurchased, addThis * pause + 2000);
}

}  // namespace game
