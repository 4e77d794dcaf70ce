/*
 * Keeps the player's side of the count and compares it with a saved record. Right answers, lost
 * lives and payments change the tally as they happen; `differencesFrom` then writes a line for
 * each counter that differs. Modules and questions are numbered from 1.
 */
#include "journeys/tally.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

int ModuleTally::answered() const { return std::reduce(answeredPerSlot.begin(), answeredPerSlot.end()); }

void Tally::countRightAnswer(double unitsLeft, int panesGone) {
    // With 1000 units or more left and no pane gone, 1000 / 60 is rounded up to 17, which makes 51
    // points; with one pane gone, 1000 / 120 gives 9, and so 27 points.
    const int points = 3 * static_cast<int>(std::ceil(std::min(unitsLeft, 1000.0) / (60 * (panesGone + 1))));
    // One gold for each multiple of 25 that the score reaches or passes: going from 20 to 26 earns
    // 1. It needs the old score, so it comes before the next line.
    gold += (score + points) / 25 - score / 25;
    score += points;
    ++current().right;
}

void Tally::loseLife() { lives = std::max(0, lives - 1); }

bool Tally::pay(int price) {
    if (price > gold) return false;
    gold -= price;
    return true;
}

std::string Tally::differencesFrom(const SavedRecord& record) const {
    std::string differences;
    const auto compare = [&](const std::string& counter, int recorded, int counted) {
        if (recorded != counted) differences += fmt::format("{} is {}, not {}\n", counter, recorded, counted);
    };
    compare("the score", record.score, score);
    compare("the gold", record.goldCoins, gold);
    compare("the gold earned", record.coinsEarned, score / 25);
    compare("the lives", record.lives, lives);
    // Runs from 1 to 366 and starts over: the 366th break gives 366, the 367th gives 1.
    compare("the wisdom break", record.wisdomBreakCounter,
            wisdomBreaks == 0 ? 0 : (wisdomBreaks - 1) % 366 + 1);
    compare("the module", record.currentQuestionsModuleNumber, module);
    compare("the level", record.level, modules[module].level);
    compare("answered", record.numberOfQuestionsAnswered, modules[module].answered());
    compare("right", record.numberOfQuestionsAnsweredRight, modules[module].right);

    int levels = 1;
    for (int number = 1; number <= modules.size(); ++number) {
        const ModuleTally& counted = modules[number];
        const std::string inModule = " of module " + std::to_string(number);
        // Modules at levels 3 and 2, with the others at 1, make 1 + 2 + 1 = 4.
        levels += counted.level - 1;
        compare("the level" + inModule, record.allModules_level[number], counted.level);
        compare("answered" + inModule, record.allModules_numberOfQuestionsAnswered[number],
                counted.answered());
        compare("right" + inModule, record.allModules_numberOfQuestionsAnsweredRight[number], counted.right);
        for (int slot = firstCategorySlot; slot <= wheelSlotCount; ++slot) {
            compare("the next question in slot " + std::to_string(slot) + inModule,
                    record.allModules_questionCounterPerCategory[number][slot],
                    counted.answeredPerSlot[slot] + 1);
        }
    }
    compare("all levels", record.levels, levels);
    return differences;
}

}  // namespace game
