/*
 * Merges a server copy of a player's progress into the saved record. Two small helpers carry most
 * of it: take overwrites a field when the copy has a value, and raise keeps the larger of two, so
 * a missing value changes nothing. A merge that goes ahead works on the module slots first and
 * makes one module current last, because that step hands the slot's values on to the mirror; slots
 * changed afterwards would leave the mirror behind. Except when starting over, a connected device
 * does not lose its account to a copy that is not connected.
 */
#include "game/rules/restore_merge.h"

#include <algorithm>
#include <cstdint>

#include "game/rules/percent.h"
#include "game/rules/player_identity.h"
#include "game/state/gamevars.h"
#include "game/state/text.h"

namespace game {
namespace {

template <class T>
void take(T& field, const std::optional<T>& restored) {
    if (restored) field = *restored;
}

template <class T>
void raise(T& field, const T& restored) {
    field = std::max(field, restored);
}

// Works slot by slot, so each module keeps its own larger value instead of one list winning as a
// whole. Slots beyond the shorter list are left alone.
template <class T>
void raise(List<T>& slots, const List<T>& restored) {
    for (int slot = 1; slot <= std::min(slots.size(), restored.size()); ++slot)
        raise(slots[slot], restored[slot]);
}

template <class T>
void raise(T& field, const std::optional<T>& restored) {
    if (restored) raise(field, *restored);
}

// The sum comes in 64 bits, so that adding large counters cannot overflow before it is cut to
// largestCount.
int asCount(std::int64_t sum) { return static_cast<int>(std::min<std::int64_t>(sum, largestCount)); }

// How far a list of numbers that each start at 1 has moved, all together.
int stepsTaken(const Numbers& numbers) {
    std::int64_t steps = 0;
    // Numbers 3, 1 and 4 make 2 + 0 + 3 = 5 steps. A number below 1 counts as no step rather than
    // taking one away.
    for (const int number : numbers) steps += std::max(number - 1, 0);
    return asCount(steps);
}

void raiseEarnings(SavedRecord& record, const FoundRecord& restored) {
    raise(record.score, restored.score);
    raise(record.lives, restored.lives);
    raise(record.goldCoins, restored.goldCoins);
    raise(record.coinsEarned, restored.coinsEarned);
    raise(record.friendsInvited, restored.friendsInvited);
}

// Before the title, extra lives can only be the reward for connecting once more after the reinstall.
void dropRepeatedLivesReward(SavedRecord& record, const FoundRecord& restored, bool reachedTitleScreen) {
    // The one place where a merge lowers the lives, and only when the copy holds exactly the
    // default. A copy without lives compares unequal and changes nothing.
    if (!reachedTitleScreen && restored.lives == Economy::defaultLives) record.lives = Economy::defaultLives;
}

void turnOffPowerUpHints(SavedRecord& record) { record.powerUpsTutorialClicked = {1, 1, 1, 1}; }

void keepRatingAndVisits(SavedRecord& record, const FoundRecord& restored) {
    // A missing rating passes this test, but take then leaves the field alone. The answers below
    // move only towards yes, so the copy cannot undo one given on the device.
    if (restored.rating != "none") take(record.rating, restored.rating);
    if (restored.share == "Yes") record.share = "Yes";
    if (restored.clickedKnowGod == "YES") record.clickedKnowGod = "YES";
    if (restored.clickedJFP == "YES") record.clickedJFP = "YES";
    if (restored.clickedBMR == "YES") record.clickedBMR = "YES";
    if (restored.clickedOurAd == "YES") record.clickedOurAd = "YES";
}

// The account

void takeConnection(SavedRecord& record, const FoundRecord& restored) {
    take(record.email, restored.email);
    take(record.auth_type, restored.auth_type);
    take(record.registration, restored.registration);
}

void takeNames(SavedRecord& record, const FoundRecord& restored) {
    take(record.firstName, restored.firstName);
    take(record.lastName, restored.lastName);
    take(record.nickName, restored.nickName);
}

void takeAccount(SavedRecord& record, const FoundRecord& restored) {
    takeConnection(record, restored);
    take(record.facebook_ID, restored.facebook_ID);
    takeNames(record, restored);
}

// A copy that knows no Game Center player does not sign the device's one out.
void takeGameCenterPlayer(SavedRecord& record, const FoundRecord& restored) {
    if (isGameCenterId(record.iOSplayerID) && !isGameCenterId(restored.iOSplayerID.value_or(""))) return;
    take(record.iOSplayerID, restored.iOSplayerID);
    take(record.iOSplayerName, restored.iOSplayerName);
}

// The modules

// The prefix decides: a number that came with it could be another module's.
int moduleSlotOf(const FoundRecord& restored) {
    // A missing or unknown prefix falls back to slot 1, the main module.
    return ModuleTables::questionModulesAvailable.positionOf(restored.currentQuestionsModule.value_or(""))
        .value_or(1);
}

void raiseCounters(SavedRecord& record, int slot, const Numbers& restored) {
    Numbers& counters = record.allModules_questionCounterPerCategory[slot];
    const Numbers own = counters;
    raise(counters, restored);
    // When each side was ahead in some category, more questions are used up than either has answered. With
    // the larger count alone, the wheel would run out before the module was finished.
    if (counters != own && counters != restored) {
        // Own counters 4 and 1 with restored 1 and 3 become 4 and 3, which is 5 steps, though the
        // sides had taken only 3 and 2. The count is raised to 5, and a larger one stays.
        raise(record.allModules_numberOfQuestionsAnswered[slot], stepsTaken(counters));
    }
}

// A level is never taken lower, not even from a copy that lists the modules' levels in full.
void raiseLevels(SavedRecord& record, const FoundRecord& restored) {
    raise(record.allModules_level, restored.allModules_level);
    // Needs the levels raised just before it, since a copy without a total gets one worked out
    // from them: module levels 3, 2 and 1 give 1 + 2 + 1 + 0 = 4.
    raise(record.levels, restored.levels.value_or(asCount(1 + stepsTaken(record.allModules_level))));
}

void raiseAnswerCounts(SavedRecord& record, const FoundRecord& restored) {
    raise(record.allModules_numberOfQuestionsAnswered, restored.allModules_numberOfQuestionsAnswered);
    raise(record.allModules_numberOfQuestionsAnsweredRight,
          restored.allModules_numberOfQuestionsAnsweredRight);
}

void raiseModuleProgress(SavedRecord& record, const FoundRecord& restored) {
    raiseLevels(record, restored);
    raiseAnswerCounts(record, restored);
    if (const auto& counters = restored.allModules_questionCounterPerCategory) {
        for (int slot = 1; slot <= counters->size(); ++slot) raiseCounters(record, slot, (*counters)[slot]);
    }
}

void keepEveryCertificate(std::string& letters, const std::string& restored) {
    // Both texts must have the form of certificate letters before the loop can use one index for
    // the two. A malformed text on the device starts again with no certificates, and a malformed
    // one in the copy is ignored.
    if (!isCertificateLetters(letters)) letters = noCertificates;
    if (!isCertificateLetters(restored)) return;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (restored[at] == 'Y') letters[at] = 'Y';
    }
    // Each side may hold part of the five: YYYNNN and NNNYYN join to YYYYYN, which earns the sixth
    // as well.
    if (letters == "YYYYYN") letters = "YYYYYY";
}

void raiseHonours(SavedRecord& record, const FoundRecord& restored) {
    raise(record.allModules_bestFinishedAccuracy, restored.allModules_bestFinishedAccuracy);
    raise(record.allModules_bestFinishedScore, restored.allModules_bestFinishedScore);
    if (const auto& letters = restored.allModules_certsEarned) {
        for (int slot = 1; slot <= letters->size(); ++slot) {
            keepEveryCertificate(record.allModules_certsEarned[slot], (*letters)[slot]);
        }
    }
}

void moveToModule(SavedRecord& record, int currentSlot) {
    record.makeModuleCurrent(currentSlot);
    raise(record.levels, record.level);
}

void settleOnModule(SavedRecord& record, int currentSlot) {
    for (int slot = 1; slot <= moduleCount; ++slot) {
        const int answered = record.allModules_numberOfQuestionsAnswered[slot];
        // The two counts are raised separately, so the right answers are capped to keep the
        // accuracy within 100; 9 of 12 gives 75. Only the percentage uses the cap, and the stored
        // count keeps its value.
        const int right = std::min(record.allModules_numberOfQuestionsAnsweredRight[slot], answered);
        record.allModules_accuracy[slot] = percentOf(right, answered);
    }
    moveToModule(record, currentSlot);
}

// The earned record

bool hasMoreModules(const FoundRecord& J, const SavedRecord& record) {
    return J.questionModulesUnlocked &&
           J.questionModulesUnlocked->size() > record.questionModulesUnlocked.size();
}

bool isUpToDate(const FoundRecord& J, const SavedRecord& record) {
    // An equal score is recent enough. A copy without a score compares as lower, so it passes only
    // by having more modules unlocked.
    return J.score >= record.score || hasMoreModules(J, record);
}

void raiseByEarnedRecord(SavedRecord& record, const FoundRecord& J) {
    takeGameCenterPlayer(record, J);
    raiseEarnings(record, J);
    // The copy's modules replace the device's as a whole; the two are not joined.
    if (hasMoreModules(J, record)) record.questionModulesUnlocked = *J.questionModulesUnlocked;
    raiseModuleProgress(record, J);
    // Comes after raiseModuleProgress, because the accuracies are worked out from the merged
    // counts. The module made current is the copy's, not the device's.
    settleOnModule(record, moduleSlotOf(J));
    if (record.levels > 2) turnOffPowerUpHints(record);
}

// The old columns

struct OldColumns {
    std::optional<std::string> text(std::string_view column) const {
        // An empty column counts as missing, so a blank on the server does not wipe out a field of
        // the record.
        auto value = protocol::getDBfieldResponse(column, row);
        return value == "" ? std::nullopt : value;
    }
    std::optional<int> count(std::string_view column) const {
        return toWholeNumber(text(column).value_or(""));
    }
    double number(std::string_view column) const { return toNumber(text(column).value_or("")).value_or(0); }

    const protocol::Rows& row;
};

// The columns that mean what a field of the record means.
FoundRecord fieldsIn(const OldColumns& columns) {
    FoundRecord found;
    found.score = columns.count("score");
    found.lives = columns.count("lives");
    found.goldCoins = columns.count("goldCoins");
    found.coinsEarned = columns.count("coinsEarned");
    found.friendsInvited = columns.count("friendsInvited");
    found.firstName = columns.text("firstName");
    found.lastName = columns.text("lastName");
    found.nickName = columns.text("nickName");
    found.email = columns.text("email");
    found.auth_type = columns.text("auth_type");
    const std::string socialId = columns.text("facebook_ID").value_or("");
    // This field is filled even when the column is missing or has at most two characters, so
    // takeAccount then sets the record's id to "0".
    found.facebook_ID = socialId.size() > 2 ? socialId : "0";
    found.iOSplayerID = columns.text("iOSplayerID");
    found.iOSplayerName = columns.text("iOSplayerName");
    found.rating = columns.text("rating");
    found.share = columns.text("share");
    found.clickedKnowGod = columns.text("clickedKnowGod");
    found.clickedJFP = columns.text("clickedJFP");
    found.clickedBMR = columns.text("clickedBMR");
    found.clickedOurAd = columns.text("clickedAd");
    return found;
}

void takeAnswersNotGivenYet(SavedRecord& record, const FoundRecord& restored) {
    const auto takeUnless = [](const char* final, std::string& field,
                               const std::optional<std::string>& value) {
        // A field that has reached its final answer stays; until then a value from the row
        // replaces it.
        if (field != final) take(field, value);
    };
    if (restored.rating != "none") take(record.rating, restored.rating);
    takeUnless("Yes", record.share, restored.share);
    takeUnless("YES", record.clickedKnowGod, restored.clickedKnowGod);
    takeUnless("YES", record.clickedJFP, restored.clickedJFP);
    takeUnless("YES", record.clickedBMR, restored.clickedBMR);
    takeUnless("YES", record.clickedOurAd, restored.clickedOurAd);
}

void raiseMainModule(SavedRecord& record, const OldColumns& columns) {
    constexpr int main = 1;
    raise(record.allModules_bestFinishedAccuracy[main],
          std::min(columns.number("bestFinishedAccuracy"), 100.0));
    raise(record.allModules_bestFinishedScore[main], columns.count("bestFinishedScore"));
    keepEveryCertificate(record.allModules_certsEarned[main], columns.text("certsEarned").value_or(""));
    raise(record.allModules_level[main], columns.count("level"));
    raise(record.levels, record.allModules_level[main]);

    const std::optional<int> answered = columns.count("questionsAnswered");
    // An absent optional compares as less than any number, so a missing count returns here too.
    // Right answers and counters are taken only from a row that is ahead in questions answered.
    if (answered <= record.allModules_numberOfQuestionsAnswered[main]) return;
    record.allModules_numberOfQuestionsAnswered[main] = *answered;
    raise(record.allModules_numberOfQuestionsAnsweredRight[main], columns.count("answeredRight"));
    Numbers counters = firstQuestions();
    for (int category = 1; category <= categoryCount; ++category) {
        // Category 1 lies in slot 2 of the counters. A missing column leaves the value from
        // firstQuestions in place.
        raise(counters[category + 1], columns.count("categoryIndex" + std::to_string(category)));
    }
    raiseCounters(record, main, counters);
}

}  // namespace

void beSureToKeepHigherValuesAfterRestore(SavedRecord& record, const FoundRecord& H,
                                          bool reachedTitleScreen) {
    if (!H.score) return;
    raiseEarnings(record, H);
    dropRepeatedLivesReward(record, H, reachedTitleScreen);
    turnOffPowerUpHints(record);
    keepRatingAndVisits(record, H);

    if (!record.isConnected() && H.registration == 1) takeConnection(record, H);
    if (record.firstName == "none" && H.firstName != "none") takeNames(record, H);
    if (record.onIos() && record.iOSplayerID == "none" && H.iOSplayerID != "none")
        takeGameCenterPlayer(record, H);

    // The copy's best values are those of the module that it was playing.
    const int slot = moduleSlotOf(H);
    // Accuracy and score move together here, so the better accuracy brings its own score. A copy
    // without an accuracy fails the comparison.
    if (H.bestFinishedAccuracy > record.allModules_bestFinishedAccuracy[slot]) {
        take(record.allModules_bestFinishedAccuracy[slot], H.bestFinishedAccuracy);
        take(record.allModules_bestFinishedScore[slot], H.bestFinishedScore);
    }
    // After play without a connection, a start sends the whole record but not the earned one, so the earned
    // record that follows may lack certificates that this copy holds. Raising them loses nothing.
    raiseHonours(record, H);
    raiseLevels(record, H);
    // Each count the larger of the two; counters that ran ahead of it end the module early at the wheel.
    raiseAnswerCounts(record, H);
    raise(record.allModules_questionCounterPerCategory, H.allModules_questionCounterPerCategory);
    // The accuracy stays the device's until the next answer or the progress screen works it out again.
    moveToModule(record, slot);
}

void mergeEarnedRecord(SavedRecord& record, const FoundRecord& J) {
    // These never go out of date, so even a copy that lags behind gives them.
    raiseHonours(record, J);
    if (!isUpToDate(J, record)) {
        // The honours just raised went into the slots, so even this early way out settles the
        // module to carry them to the mirror.
        settleOnModule(record, record.currentQuestionsModuleNumber);
        return;
    }
    const bool onlyDeviceIsConnected = record.isConnected() && J.registration != 1;
    if (!onlyDeviceIsConnected) takeAccount(record, J);
    raiseByEarnedRecord(record, J);
}

void takeEarnedRecordToStartOver(SavedRecord& record, const FoundRecord& J) {
    if (!isUpToDate(J, record)) return;
    takeAccount(record, J);
    // The copy's lists replace the device's here, where a merge would raise them. This comes
    // before raiseByEarnedRecord, which ends by filling the mirror from the slots.
    take(record.allModules_bestFinishedAccuracy, J.allModules_bestFinishedAccuracy);
    take(record.allModules_bestFinishedScore, J.allModules_bestFinishedScore);
    take(record.allModules_certsEarned, J.allModules_certsEarned);
    raiseByEarnedRecord(record, J);
}

void mergeOldColumns(SavedRecord& record, const protocol::Rows& row, bool reachedTitleScreen) {
    const OldColumns columns{row};
    const FoundRecord found = fieldsIn(columns);
    raiseEarnings(record, found);
    dropRepeatedLivesReward(record, found, reachedTitleScreen);
    takeAnswersNotGivenYet(record, found);

    const bool onlyDeviceIsConnected = record.isConnected() && !found.auth_type;
    if (!onlyDeviceIsConnected) takeAccount(record, found);
    // Follows takeAccount, since it judges by the auth_type in the record. The code is not read
    // through columns.text, which would turn the empty text that marks a validated address into a
    // missing value.
    restoreRegistration(record, protocol::getDBfieldResponse("emailValidationCode", row));
    if (record.onIos()) takeGameCenterPlayer(record, found);

    raiseMainModule(record, columns);
    // No current module is read from the row, so the device's own stays current.
    settleOnModule(record, record.currentQuestionsModuleNumber);
    if (columns.number("gameVersion") > 2 || record.allModules_level[1] > 2) turnOffPowerUpHints(record);
}

void restoreRegistration(SavedRecord& record, const std::optional<std::string>& emailValidationCode) {
    const Texts providers{"FB", "ASI", "ASI+FB", "GGL", "GGL+FB"};
    const bool isValidated = record.auth_type == "email" && emailValidationCode == "";
    // Sets the mark but never clears it, so an account that was connected before stays connected.
    // A missing validation code is not an empty one and does not count as validated.
    if (providers.contains(record.auth_type) || isValidated) record.registration = 1;
}

}  // namespace game
