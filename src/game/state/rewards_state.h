// The parts of V and of processFlags that rewards/ keeps.
#pragma once

#include "engine/display.h"
#include "engine/tween.h"
#include "game/state/list.h"
#include "game/state/online_state.h"

namespace game {

struct RewardsState {
    engine::Text progressTitle_D;
    engine::Tween meterTransition1, meterTransition2, meterTransition3;  // the two bars, and the totals
    engine::Group rankings_D;                                            // the drawn rows
    double rankingBottom = 0;                                            // where they must end
    RankingTable lastDisplayedRanking;

    bool levelUpGreatButtonPressed = false;
    engine::Text levelText_D;  // on the level badge
    engine::Object levelPlate_D;
    engine::Action go2AfterAchievements;

    engine::Text wisdomBreak_D;
};

// An entry of the wisdom break's list: verses of one book, in reading order.
struct WisdomPassage {
    struct Verse {
        int chapter = 0;
        int verse = 0;
    };

    int book = 0;
    std::vector<Verse> verses;
};

struct RewardsFlags {
    bool showAchievementScreenFirst = false;
    bool sharedWithFriendsRequest = false;
    List<WisdomPassage> WB;
};

}  // namespace game
