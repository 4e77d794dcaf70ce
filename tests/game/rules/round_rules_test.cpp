/*
 * Checks the rules of a round against tables of cases, from the slots on the wheel to the text of
 * a shared verse. The rules are called directly with their arguments or a small record, so no game
 * has to run. On the wheel, slot 1 is the free gold and slots 2 to 6 are the categories.
 */
#include <gtest/gtest.h>

#include "game/rules/question.h"
#include "game/rules/verses.h"
#include "game/rules/wheel.h"

namespace game {
namespace {

TEST(WheelRule, KeepsCategoriesTogetherAndOffersFreeGoldEveryEighthAnswer) {
    struct Case {
        Numbers counters;
        int answersSinceFreeGold;
        Numbers slots;
    };
    // A category is offered while it has questions left and its counter is at most 4 above the
    // lowest: with a lowest of 3, 7 is in and 8 is out. From 8 answers on, slot 1 takes the place
    // of the last category, turning 2, 4, 6 into 2, 4, 1. Once all categories are used up, not
    // even the free gold is offered.
    const std::vector<Case> cases{
        {{0, 1, 1, 1, 1, 1}, 100, {2, 3, 4, 5, 1}}, {{0, 3, 8, 4, 12, 7}, 7, {2, 4, 6}},
        {{0, 3, 8, 4, 12, 5}, 8, {2, 4, 1}},        {{0, 21, 20, 21, 21, 21}, 0, {3}},
        {{0, 21, 20, 21, 21, 21}, 8, {1}},          {{0, 21, 21, 21, 21, 21}, 8, {}},
    };
    for (const Case& one : cases) {
        SavedRecord record;
        record.questionCounterPerCategory = one.counters;
        record.numberOfQuestionsAnswered = 30;
        record.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin = 30 - one.answersSinceFreeGold;
        EXPECT_EQ(getCategoryListAvailableForThisSpin(record, {0, 20, 20, 20, 20, 20}).items(),
                  one.slots.items());
    }
}

TEST(WheelRule, ShareRequestsWaitForLevelsAndTime) {
    struct Case {
        int level, friendsInvited, answered, lastLevel, secondsSince;
        bool isDue;
    };
    // Neighbouring cases mark the limits: fewer than 3 friends invited, 10 answers, 4 levels since
    // the last request and more than 420 seconds, or more than 840 at level 31.
    const std::vector<Case> cases{
        {8, 2, 10, 4, 421, true},  {8, 3, 10, 4, 421, false}, {8, 2, 9, 4, 421, false},
        {8, 2, 10, 5, 421, false}, {8, 2, 10, 4, 420, false}, {31, 0, 99, 4, 840, false},
        {31, 0, 99, 4, 841, true},
    };
    for (const Case& one : cases) {
        SavedRecord record;
        record.level = one.level;
        record.friendsInvited = one.friendsInvited;
        record.numberOfQuestionsAnswered = one.answered;
        record.lastLevelRequestedShare = one.lastLevel;
        record.lastTimeRequestedShare = 5000;
        EXPECT_EQ(shareRequestIsDue(record, 5000 + one.secondsSince), one.isDue) << &one - cases.data();
    }
}

TEST(QuestionRule, LongTextsAndALastPaneGetMoreTime) {
    const auto ofBytes = [](int bytes) {
        return Question{std::string(bytes - 4, 'q'), {"a", "b", "c", "d"}};
    };
    EXPECT_EQ(startingUnits(ofBytes(20), 4), 1000);
    EXPECT_EQ(startingUnits(ofBytes(151), 2), 1006);
    EXPECT_EQ(secondsShown(startingUnits(ofBytes(300), 4)), 31);
    EXPECT_EQ(startingUnits(ofBytes(20), 1), 3000);
}

TEST(QuestionRule, PricesFollowThePanesLeft) {
    constexpr auto none = std::nullopt;
    const List<List<std::optional<int>>> byPanesShown{
        {none, none, none, none}, {0, 3, none, 8}, {0, 4, 6, 8}, {0, 5, 7, 10}};
    for (int panes = 1; panes <= answerPaneCount; ++panes) {
        for (const PowerUp powerUp : {biblePowerUp, timePowerUp, bombPowerUp, boltPowerUp})
            EXPECT_EQ(powerUpPrice(powerUp, panes), byPanesShown[panes][powerUp]) << panes << " " << powerUp;
    }
}

TEST(QuestionRule, TheBombLeavesTheRightPaneAndOneOther) {
    // The last argument picks which of the wrong panes 1, 3 and 4 to spare.
    EXPECT_EQ(panesToBomb(2, {}, 1), (List<int>{3, 4}));
    EXPECT_EQ(panesToBomb(2, {}, 2), (List<int>{1, 4}));
    EXPECT_EQ(panesToBomb(2, {1}, 2), (List<int>{4}));
    EXPECT_EQ(panesToBomb(2, {1}, 1), (List<int>{3}));  // the pane to spare has gone already
}

TEST(VerseShareText, IsCutBetweenCharacters) {
    EXPECT_EQ(verseShareText("Job 1:1-2", {"1  a", "2  b"}), "Job 1:1-2 - 1  a\n2  b");
    const auto shared = [](const std::string& line) { return verseShareText("R", {line}).substr(4); };
    EXPECT_EQ(shared(std::string(421, 'a')), std::string(421, 'a'));
    // With the four bytes of "R - " in front, 425 bytes fit; one more, and the line is cut to 418
    // plus the dots.
    EXPECT_EQ(shared(std::string(422, 'a')), std::string(418, 'a') + "...");
    // A cut at 418 would split the three-byte quotation mark, so it moves back to 417.
    EXPECT_EQ(shared(std::string(417, 'a') + "“and so on”"), std::string(417, 'a') + "...");
}

}  // namespace
}  // namespace game
