// The eight badges of the achievements screen: level, earnings, shares and the module's five categories.
#pragma once

#include <string>

#include "engine/display.h"
#include "game/state/list.h"

namespace game {

// Category 1 has badge 4, and so on; the emblem of the module certificate follows as number 9.
inline constexpr int badgesBeforeCategories = 3;

std::string badgeImage(int number);

// In four rows of two. Returns the badges' pictures.
List<engine::Object> addBadges(engine::Group screen, double top);

}  // namespace game
