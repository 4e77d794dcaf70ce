// The seven question modules. A module's position in these lists is its slot in the saved record.
#pragma once

#include <string>

#include "game/state/list.h"

namespace game {

inline constexpr int moduleCount = 7;
inline constexpr int categoryCount = 5;
// Wheel slot 1 pays free gold; slots 2 to 6 are the module's categories.
inline constexpr int wheelSlotCount = 6;
inline constexpr int firstCategorySlot = 2;

struct ModuleTables {
    static const List<std::string> questionModulesAvailable;  // the prefixes of the question files
    static const List<std::string> questionModulesAvailable_names;
    static const List<int> questionModulesAvailable_numberOfQuestionsToSell;  // as advertised
    static const List<int> questionModulesAvailable_numberOfQuestions;

    // Level, earnings and shares, then the five categories.
    static const List<List<std::string>> allModules_achievementLabels;
    // The five categories, then the module.
    static const List<List<std::string>> allModules_certText;
    // The badge pictures in the order of the labels, then the emblem of the module certificate.
    static const List<List<std::string>> allModules_filenamesSuffixes;
};

}  // namespace game
