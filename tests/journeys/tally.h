// A player's own count of a game, kept on the side. It states the rules a second time and calls none of the
// game's, so that the two can disagree.
#pragma once

#include <string>

#include "game/state/savedgame.h"

namespace game {

struct ModuleTally {
    int right = 0;
    int level = 1;
    Numbers answeredPerSlot = Numbers::filled(6, 0);

    int answered() const;
};

struct Tally {
    int score = 0;
    int gold = 40;
    int lives = 7;
    int wisdomBreaks = 0;
    int module = 1;
    List<ModuleTally> modules = List<ModuleTally>::filled(7, {});

    ModuleTally& current() { return modules[module]; }
    int levelEarned() const { return modules[module].right / 3 + 1; }

    void countRightAnswer(double unitsLeft, int panesGone);
    void loseLife();
    // False, and nothing is paid, when there is too little gold.
    [[nodiscard]] bool pay(int price);

    // A line for each counter that the record has otherwise; empty when they agree.
    std::string differencesFrom(const SavedRecord& record) const;
};

}  // namespace game
