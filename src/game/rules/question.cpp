/*
 * Works out a question's countdown, its prices and the panes to bomb from the arguments and fixed
 * constants alone; the caller keeps track of the panes.
 */
#include "game/rules/question.h"

#include <algorithm>
#include <cmath>

#include "game/state/gamevars.h"

namespace game {

double startingUnits(const Question& question, int panesShown) {
    constexpr double bytesInFullCountDown = 150;

    std::size_t bytes = question.text.size();
    for (const std::string& answer : question.answers) bytes += answer.size();
    // 300 bytes give 2000 units; at 150 or fewer the full countdown stands.
    const double forReading = std::floor(fullCountDown * static_cast<double>(bytes) / bytesInFullCountDown);
    return std::max(fullCountDown, forReading) + (panesShown < 2 ? extraTimeUnits : 0);
}

int secondsShown(double units) {
    constexpr double unitsPerSecond = 65;
    // The one added makes 1000 units show 16, and the last part of a second show 1.
    return static_cast<int>(std::floor(units / unitsPerSecond)) + 1;
}

std::optional<int> powerUpPrice(PowerUp powerUp, int panesShown) {
    if (panesShown < 2 || (panesShown == 2 && powerUp == bombPowerUp)) return std::nullopt;

    const int base = Economy::goldCostForPowerUps[powerUp];
    if (powerUp == biblePowerUp || panesShown == answerPaneCount) return base;
    return base - (powerUp == boltPowerUp || panesShown == 2 ? 2 : 1);
}

List<int> panesToBomb(int correctPane, const List<int>& panesGone, int spared) {
    // Steps over the right pane: with pane 2 right, spared 2 means pane 3.
    const int sparedPane = spared < correctPane ? spared : spared + 1;
    // Two panes must remain, so with one gone already a single pane is bombed.
    const int tooMany = answerPaneCount - panesGone.size() - 2;

    List<int> bombed;
    for (int pane = 1; pane <= answerPaneCount && bombed.size() < tooMany; ++pane) {
        if (pane != correctPane && pane != sparedPane && !panesGone.contains(pane)) bombed.add(pane);
    }
    return bombed;
}

int tryAgainPrice(int panesGone) {
    constexpr int full = Economy::resetCostToTryAgain;
    if (panesGone < 2) return full;
    return panesGone == 2 ? full * 3 / 4 : full / 2;
}

// 60 units a step with no pane gone and 240 with three, so the same time left earns fewer points.
int countUpStep(int panesGone) { return 60 * (panesGone + 1); }

int levelEarned(int questionsAnsweredRight) { return questionsAnsweredRight / 3 + 1; }

}  // namespace game
