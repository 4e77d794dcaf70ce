// The numbers of one question: the order of its answers, its countdown, what help costs and what it earns.
#pragma once

#include <optional>

#include "game/state/list.h"
#include "game/state/question_bank.h"

namespace game {

inline constexpr int answerPaneCount = 4;

// Each order names the answers of the file that go on panes 1 to 4.
inline const List<List<int>> answerOrders{{1, 2, 3, 4}, {1, 4, 2, 3}, {2, 3, 1, 4}, {3, 1, 2, 4}};

// The countdown runs in units. This many fill the meter, and no answer earns points for more.
inline constexpr double fullCountDown = 1000;
inline constexpr double extraTimeUnits = 2000;

// A question that takes longer to read gets longer, and so does one that has only its right answer left.
double startingUnits(const Question& question, int panesShown);
int secondsShown(double units);

enum PowerUp { biblePowerUp = 1, timePowerUp, bombPowerUp, boltPowerUp };

// Help is cheaper with fewer panes left, and nothing where it would be of no use.
std::optional<int> powerUpPrice(PowerUp powerUp, int panesShown);

// The panes that the bomb takes away, leaving two. `spared` picks one of the three wrong panes, from 1.
List<int> panesToBomb(int correctPane, const List<int>& panesGone, int spared);

int tryAgainPrice(int panesGone);

// Each step of the count-up turns this many units into points.
int countUpStep(int panesGone);
inline constexpr int pointsPerCountUpStep = 3;

int levelEarned(int questionsAnsweredRight);

}  // namespace game
