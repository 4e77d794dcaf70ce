// Percentages as the player sees them: cut, not rounded, to one decimal.
#pragma once

#include <string>

namespace game {

// 2 of 3 is 66.6; anything of nothing is 0.
double percentOf(double part, double whole);

// "66.6%", "75%".
std::string percentText(double percent);

// "75.0%" becomes "75%"; any other text stays as it is.
std::string trimPCT(std::string text);

}  // namespace game
