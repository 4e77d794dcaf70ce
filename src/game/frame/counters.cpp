/*
 * Keeps the score, gold, lives and level, and flies their pictures to and from the icon bar. Gold
 * and lives change and are saved at once, while the amount is noted as landing or leaving; the bar
 * shows the counter corrected by these notes, and each flight takes its share off them, so the
 * shown number catches up. The notes must therefore be made together with the change and before
 * the flights. A level is different: it rises only when its icon arrives.
 */
#include "game/frame/counters.h"

#include <algorithm>
#include <cstdlib>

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

    // An icon 30 wide with growth 5 makes a picture 150 wide that starts 75 left of V.MW, and so
    // is centred on it.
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

// The arrival hangs on a free timer: a gain shows even if its picture is removed on the way.
void flyIn(const Flight& flight, const Action& arrive) {
    // The arrival must run even without an icon, or the amount would stay noted as landing.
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

// Gives what the counter really changed by, which a loss at zero or a gain at the largest count limits.
int changeBy(int& counter, int amount) {
    const int before = counter;
    // With 2 on the counter, a change of -5 leaves 0 and returns -2.
    counter = std::clamp(counter + amount, 0, largestCount);
    return counter - before;
}

void saveAndShow() {
    saveGame();
    displayIconsIfNotOnTitleScreen();
}

void expect(InFlight& inFlight, int change) {
    (change > 0 ? inFlight.landing : inFlight.leaving) += std::abs(change);
}

void show(int& inFlight, int value) {
    // Stops at zero, so showing more than was noted cannot turn the correction round.
    inFlight = std::max(0, inFlight - value);
    displayIconsIfNotOnTitleScreen();
}

void showAtOnce(InFlight& inFlight, int change) {
    show(change > 0 ? inFlight.landing : inFlight.leaving, std::abs(change));
}

void gainCoin(int shown) {
    flyIn({coinImage, V.goldCoin_D, 5, 400}, [shown] {
        show(processFlags.goldInFlight.landing, shown);
        playSound(V.s_coins);
    });
}

void payCoin(int shown) {
    playSound(V.s_woosh);
    flyOut({coinImage, V.goldCoin_D, 5, 400});
    // A payment shows as its coin sets off, while a gain waits until its coin has landed.
    show(processFlags.goldInFlight.leaving, shown);
}

void gainHeart(int shown) {
    flyIn({heartImage, V.heart_D, 5, 1500}, [shown] {
        show(processFlags.livesInFlight.landing, shown);
        // Hearts that land close together share one harp. The time is noted only when it plays, so
        // a long row of hearts sounds it again once more than 1500 ms have passed.
        if (V.lastTimeWePlayedHarpSound && clockTime() - *V.lastTimeWePlayedHarpSound <= 1500) return;
        V.lastTimeWePlayedHarpSound = clockTime();
        playSound(V.s_harp);
    });
}

void loseHeart(int shown) {
    playSound(V.s_slidedown, 0.6);
    flyOut({heartImage, V.heart_D, 3, 500});
    show(processFlags.livesInFlight.leaving, shown);
}

// Each flight shows its value until the counter's real change is used up: a heart lost at zero lives still
// flies, but shows nothing.
void startFlights(int amount, int changed, void (*startOne)(int shown)) {
    const Flights flights = planFlights(amount);
    int toShow = std::abs(changed);
    for (int flight = 1; flight <= flights.count; ++flight) {
        // If three flights are worth 1 each but only 2 lives were there to lose, they show 1, 1
        // and 0.
        const int shown = std::min(flights.valueOf(flight), toShow);
        toShow -= shown;
        // Even the first flight waits for one pause, and the others follow a pause apart.
        after(flight * flights.pause, [startOne, shown] { startOne(shown); });
    }
    sendCommand(Command::updateGvaluesEarnedOrPurchased, (flights.count + 2) * flights.pause);
}

// Without the bar's icon there is nothing to fly and nothing to tell the server.
void flyGold(int amount, int changed) {
    if (!V.goldCoin_D) return showAtOnce(processFlags.goldInFlight, changed);
    startFlights(amount, changed, amount > 0 ? gainCoin : payCoin);
}

void flyLives(int amount, int changed) {
    if (!V.heart_D) return showAtOnce(processFlags.livesInFlight, changed);
    startFlights(amount, changed, amount > 0 ? gainHeart : loseHeart);
}

void levelArrives(bool isFirst) {
    // Several levels may arrive in a row, and only the first starts the music.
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
    // Going from 24 to 25 points earns a coin, and so does every further multiple of 25.
    if (G.score % pointsPerCoin == 0) {
        changeBy(G.coinsEarned, 1);
        addToGold(1);
    }
    displayIcons();
}

// Gold that is still flying in is not yet in the player's hand, and the bar must never count below zero.
bool canPay(int price) { return canAfford(price, G.goldCoins, processFlags.goldInFlight.landing); }

bool addToGold(int addThis) {
    // A payment comes as a negative amount, so -30 asks for a price of 30. A refusal leaves the
    // gold untouched and opens the offer of more.
    if (!canPay(-addThis)) {
        getMoreLivesAndGold(Shortage::gold);
        return false;
    }
    const int changed = changeBy(G.goldCoins, addThis);
    expect(processFlags.goldInFlight, changed);
    saveGame();
    flyGold(addThis, changed);
    return true;
}

void addToLives(int addThis) {
    const int changed = changeBy(G.lives, addThis);
    // Must come before flyLives(), which without an icon takes the change off the note at once.
    expect(processFlags.livesInFlight, changed);
    saveGame();
    flyLives(addThis, changed);
}

Action giveNowFlyLater(int gold, int lives) {
    const int goldChanged = changeBy(G.goldCoins, gold);
    const int livesChanged = changeBy(G.lives, lives);
    expect(processFlags.goldInFlight, goldChanged);
    expect(processFlags.livesInFlight, livesChanged);
    saveGame();
    // Until the caller runs this, the bar leaves the gift out, though it is counted and saved
    // already. The real changes are captured because the counters may have moved on by then.
    return [gold, lives, goldChanged, livesChanged] {
        if (lives > 0) flyLives(lives, livesChanged);
        if (gold > 0) flyGold(gold, goldChanged);
    };
}

int shownGold() {
    const InFlight& inFlight = processFlags.goldInFlight;
    // After a gain of 20 on 50, the counter is 70 with 20 landing, so 50 shows; once 5 have
    // landed, 55 shows.
    return std::clamp(G.goldCoins - inFlight.landing + inFlight.leaving, 0, largestCount);
}

int shownLives() {
    const InFlight& inFlight = processFlags.livesInFlight;
    return std::clamp(G.lives - inFlight.landing + inFlight.leaving, 0, largestCount);
}

void addToLevel(int addThis) {
    constexpr double pause = 100;
    for (int icon = 1; icon <= addThis; ++icon) {
        after(icon * pause, [icon] {
            flyIn({"images/level.png", V.level_D, 8, 1500}, [icon] { levelArrives(icon == 1); });
        });
    }
    // Three levels set off at 100, 200 and 300 ms and the last arrives at 1800; the command's 2300
    // lies beyond that, so it finds the new level.
    sendCommand(Command::updateGvaluesEarnedOrPurchased, addThis * pause + 2000);
}

}  // namespace game
