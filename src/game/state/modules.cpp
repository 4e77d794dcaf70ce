/*
 * Describes the question modules in parallel tables: a module has the same position in each, such
 * as JOHN at 2, so adding or moving one means changing all of them alike. The helpers put shared
 * entries around a module's five categories. Category n therefore stands at n + 3 in the
 * achievement labels and file name suffixes, but at n in the certificate texts.
 */
#include "game/state/modules.h"

namespace game {
namespace {

// The categories come by value, so the insert changes a private copy that is then moved into the
// list. "New Testament" goes in first and ends up at position 4.
List<std::string> labels(std::vector<std::string> categories) {
    categories.insert(categories.begin(), {"Level", "Earnings", "Shares"});
    return List<std::string>(std::move(categories));
}

// Has the same three leading places as labels, so positions 1 to 8 of both lists match. The extra
// last entry is position 9 and has no label beside it.
List<std::string> suffixes(std::vector<std::string> categories) {
    categories.insert(categories.begin(), {"level", "earnings", "shares"});
    categories.emplace_back("velmora");
    return List<std::string>(std::move(categories));
}

}  // namespace

const List<std::string> ModuleTables::questionModulesAvailable{
    "MAIN_", "JOHN_", "ACTS_", "REVELATION_", "GENESIS_", "EXODUS_", "PROVERBS_"};
const List<std::string> ModuleTables::questionModulesAvailable_names{
    "MAIN", "JOHN", "ACTS", "REVELATION", "GENESIS", "EXODUS", "PROVERBS"};
// Can be lower than the number of questions in the next table, as with 300 of 327 for ACTS, but is
// higher for no module.
const List<int> ModuleTables::questionModulesAvailable_numberOfQuestionsToSell{500, 207, 300, 200,
                                                                               500, 500, 500};
const List<int> ModuleTables::questionModulesAvailable_numberOfQuestions{500, 207, 327, 222, 544, 500, 548};

// The rows follow the order of questionModulesAvailable, and the five names in a row follow the
// order of the certificate texts and suffixes.
const List<List<std::string>> ModuleTables::allModules_achievementLabels{
    labels({"New Testament", "Old Testament", "Signs & Wonders", "Anything Goes", "Food & Drink"}),
    labels({"Introduction", "Signs I", "Signs II", "Glory I", "Glory II"}),
    labels({"Holy Spirit", "Apostles", "Deacons", "St Paul", "St Peter"}),
    labels({"7 Churches", "Mysterious", "7 Seals", "7 Trumpets", "7 Bowls"}),
    labels({"Creation", "Noah", "Abraham & Isaac", "Jacob", "Joseph"}),
    labels({"Moses", "Plagues", "The Exodus", "The Law", "Tabernacle"}),
    labels({"Wisdom & Foolishness", "Family & Relationships", "Anger & Justice", "Money & Greed",
            "Morality & Happiness"}),
};

// These rows skip the helper: five categories, then the module's own title at position 6. "FOOD &
// DRINK" is at 5 here, while its label is at 8.
const List<List<std::string>> ModuleTables::allModules_certText{
    {"NEW TESTAMENT", "OLD TESTAMENT", "SIGNS & WONDERS", "ANYTHING GOES", "FOOD & DRINK", "SARELUNE"},
    {"INTRODUCTION", "SIGNS I", "SIGNS II", "GLORY I", "GLORY II", "THE GOSPEL OF JOHN"},
    {"THE HOLY SPIRIT", "THE APOSTLES", "THE DEACONS", "SAINT PAUL", "SAINT PETER", "THE BOOK OF ACTS"},
    {"THE 7 CHURCHES", "MYSTERIOUS", "THE 7 SEALS", "THE 7 TRUMPETS", "THE 7 BOWLS", "REVELATION"},
    {"CREATION", "NOAH", "ABRAHAM & ISAAC", "JACOB", "JOSEPH", "THE BOOK OF GENESIS"},
    {"MOSES", "PLAGUES", "THE EXODUS", "THE LAW", "TABERNACLE", "THE BOOK OF EXODUS"},
    {"WISDOM & FOOLISHNESS", "FAMILY & RELATIONSHIPS", "ANGER & JUSTICE", "MONEY & GREED",
     "MORALITY & HAPPINESS", "PROVERBS"},
};

// Suffixes are written by hand and not derived from the labels: "The Law" goes with
// "lawsandcommandments" and "St Paul" with "paul". Renaming a label leaves its suffix as it was.
// The new names in makeSureFoodAndWineIsNowFoodAndDrink match the MAIN rows of these three tables,
// so they need to change together.
const List<List<std::string>> ModuleTables::allModules_filenamesSuffixes{
    suffixes({"newtestament", "oldtestament", "signsandwonders", "anythinggoes", "foodanddrink"}),
    suffixes({"johnintro", "signs1", "signs2", "glory1", "glory2"}),
    suffixes({"holyspirit", "apostles", "deacons", "paul", "peter"}),
    suffixes({"7churches", "mysterious", "7seals", "7trumpets", "7bowls"}),
    suffixes({"creation", "noah", "abrahamandisaac", "jacob", "joseph"}),
    suffixes({"moses", "plagues", "exodus", "lawsandcommandments", "tabernacle"}),
    suffixes({"wisdom", "family", "justice", "moneyandgreed", "morality"}),
};

}  // namespace game
