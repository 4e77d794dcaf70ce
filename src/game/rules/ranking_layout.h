// The progress screen draws ranking rows this far apart, and the server client keeps as many as fit.
#pragma once

#include <algorithm>

#include "game/state/program_tables.h"

namespace game {

inline double rankingRowHeight(const ScreenMetrics& screen) {
    constexpr double tallPhoneAspect = 2.166667;
    return screen.mainFontSize * std::max(1.0, 0.8 * tallPhoneAspect / (screen.H / screen.W));
}

inline int rankingRowsThatFit(const ScreenMetrics& screen) {
    return static_cast<int>((0.8 * screen.H - 0.35 * screen.H) / rankingRowHeight(screen));
}

}  // namespace game
