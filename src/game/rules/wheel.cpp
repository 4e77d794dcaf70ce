/*
 * Decides from the saved record which slots the next spin may use, and whether a rating or share
 * request is due. The record is only read here, so noting that a request was shown or that free
 * gold was spun is up to the caller.
 */
#include "game/rules/wheel.h"

#include <algorithm>

#include "game/state/question_bank.h"

namespace game {

Numbers getCategoryListAvailableForThisSpin(const SavedRecord& record, const Numbers& questionCounts) {
    constexpr int leadThatMustWait = 5;
    constexpr int answersBetweenFreeGold = 8;

    const Numbers& counters = record.questionCounterPerCategory;
    Numbers unfinished;
    int lowest = largestCount;
    for (int slot = firstCategorySlot; slot <= wheelSlotCount; ++slot) {
        // A counter equal to the count still takes part; only a greater one marks the category as
        // used up.
        if (counters[slot] > questionCounts[slot]) continue;
        unfinished.add(slot);
        lowest = std::min(lowest, counters[slot]);
    }

    Numbers slots;
    for (const int slot : unfinished) {
        // With a lowest counter of 10, a category at 14 stays in and one at 15 waits. The lowest
        // itself passes, so slots is empty only when unfinished is.
        if (counters[slot] - lowest < leadThatMustWait) slots.add(slot);
    }

    const bool freeGoldIsDue = record.numberOfQuestionsAnswered - answersBetweenFreeGold >=
                               record.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin;
    // Position size() is the last entry, so that category sits out this spin. Without the check
    // for empty, position 0 would throw.
    if (freeGoldIsDue && !slots.empty()) slots[slots.size()] = QuestionBank::freeGoldCategoryIndex;
    return slots;
}

bool ratingRequestIsDue(const SavedRecord& record) {
    return record.rating != "Not again" && record.level > 5 && record.numberOfQuestionsAnswered % 10 == 0;
}

bool shareTargetIsMet(const SavedRecord& record) { return record.friendsInvited > record.level / 4; }

bool shareRequestIsDue(const SavedRecord& record, std::int64_t nowInSeconds) {
    if (shareTargetIsMet(record) || record.numberOfQuestionsAnswered < 10) return false;
    // A missing value counts as never asked, and this return also guards the dereferences below.
    if (!record.lastLevelRequestedShare || !record.lastTimeRequestedShare) return true;

    const std::int64_t minutesBetween = record.level > 30 ? 14 : 7;
    // Both must hold: at least four levels above the last request, and more than 420 seconds since
    // it, or 840 above level 30.
    return record.level - 3 > *record.lastLevelRequestedShare &&
           nowInSeconds - *record.lastTimeRequestedShare > minutesBetween * 60;
}

}  // namespace game
