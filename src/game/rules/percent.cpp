#include "game/rules/percent.h"

#include <fmt/core.h>

#include <cmath>

namespace game {

double percentOf(double part, double whole) {
    // Multiplying first keeps an exact share, such as 29 of 100, from falling just short of itself.
    return whole > 0 ? std::floor(part * 1000 / whole) / 10 : 0;
}

std::string percentText(double percent) { return trimPCT(fmt::format("{:.1f}%", percent)); }

std::string trimPCT(std::string text) {
    if (text.ends_with(".0%")) text.erase(text.size() - 3, 2);
    return text;
}

}  // namespace game
