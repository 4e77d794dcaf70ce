// The bar along the top: score, level, lives and gold.
#pragma once

namespace game {

inline constexpr double hiddenAlpha = 0.01;

// The first call of a start builds the bar, hidden; every later one brings it up to date and shows it.
void displayIcons();
// The title screen keeps the bar hidden, whatever the counters do.
void displayIconsIfNotOnTitleScreen();
void hideIcons(double alpha = hiddenAlpha);

}  // namespace game
