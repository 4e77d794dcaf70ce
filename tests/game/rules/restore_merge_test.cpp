/*
 * Checks how a saved record takes in what a restore found, against results worked out by hand. The
 * helpers build a fresh and a played record; a copy is either literal JSON or another record sent
 * through encodeRecord and decodeRecord. The allModules_ lists keep a slot for each module,
 * counted from 1, and plain fields such as level mirror the slot of the current module. Several
 * tests therefore end by checking that mirror and slot still agree.
 */
#include "game/rules/restore_merge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

FoundRecord copyOf(const std::string& json) { return decodeRecord(json).value(); }

// A new record's start values ask the engine for the device and the day.
SavedRecord freshRecord() {
    SavedRecord record;
    record.lives = 7;
    record.goldCoins = 40;
    record.levels = 1;
    record.firstName = record.lastName = record.nickName = record.email = record.rating = "none";
    record.facebook_ID = "0";
    record.questionModulesUnlocked = ModuleTables::questionModulesAvailable;
    record.allModules_level = Numbers::filled(moduleCount, 1);
    record.allModules_numberOfQuestionsAnswered = Numbers::filled(moduleCount, 0);
    record.allModules_numberOfQuestionsAnsweredRight = Numbers::filled(moduleCount, 0);
    record.allModules_bestFinishedScore = Numbers::filled(moduleCount, 0);
    record.allModules_accuracy = record.allModules_bestFinishedAccuracy =
        List<double>::filled(moduleCount, 0);
    record.allModules_questionCounterPerCategory = List<Numbers>::filled(moduleCount, firstQuestions());
    record.allModules_certsEarned = Texts::filled(moduleCount, noCertificates);
    // Comes last because it loads the current-module fields from slot 1, which has to be filled by
    // then.
    record.makeModuleCurrent(1);
    return record;
}

// Connected by e-mail, and well into the second module.
SavedRecord playedRecord() {
    SavedRecord record = freshRecord();
    record.score = 500;
    record.registration = 1;
    record.auth_type = "email";
    record.email = "ann@example.org";
    record.firstName = record.nickName = "Anna";
    record.levels = 6;
    // Has to come before the setters, which write the current module's slot along with its mirror;
    // called earlier, they would change slot 1.
    record.makeModuleCurrent(2);
    record.setLevel(6);
    record.setNumberOfQuestionsAnswered(20);
    record.setNumberOfQuestionsAnsweredRight(15);
    // A category's counter starts at 1, so five counters at 5 stand for 5 x 4 = 20 answers, the
    // number set above. The first place belongs to no category and stays 0.
    record.setQuestionCounters({0, 5, 5, 5, 5, 5});
    record.setCertsEarned("YNNNNN");
    record.setBestFinished(80, 300);
    return record;
}

// Reloads the current-module fields of a copy from their slot; a difference means that a merge
// changed one side and not the other. value() throws if the module's name is not a known one.
void expectMirrorMatchesSlot(const SavedRecord& record) {
    SavedRecord refreshed = record;
    refreshed.makeModuleCurrent(
        ModuleTables::questionModulesAvailable.positionOf(record.currentQuestionsModule).value());
    EXPECT_TRUE(refreshed == record);
}

TEST(WholeRecordMerge, TakesTheHigherOfEachAndMovesToTheCopysModule) {
    SavedRecord record = playedRecord();
    record.allModules_accuracy = {50, 75, 10, 0, 0, 0, 0};
    record.clickedOurAd = "YES";
    record.rating = "loved";
    // Gold comes as text and still compares as a number: 12 loses to 40. The module's name and
    // number disagree, and the name decides, giving 3 and not 7.
    beSureToKeepHigherValuesAfterRestore(record, copyOf(R"({
        "score": 900, "goldCoins": "12", "lives": 9, "rating": "none", "clickedJFP": "YES", "clickedOurAd": "NO",
        "registration": 1, "email": "old@example.org", "firstName": "Old", "levels": 4,
        "currentQuestionsModule": "ACTS_", "currentQuestionsModuleNumber": 7,
        "bestFinishedAccuracy": 50, "bestFinishedScore": 700, "allModules_level": [2, 1, 3, 1, 1, 1, 1],
        "allModules_numberOfQuestionsAnswered": [40, 10, 3, 0, 0, 0, 0],
        "allModules_numberOfQuestionsAnsweredRight": [10, 10, 2, 0, 0, 0, 0]})"),
                                         true);

    EXPECT_EQ(std::tie(record.score, record.goldCoins, record.lives, record.levels),
              std::tuple(900, 40, 9, 6));
    EXPECT_EQ(record.allModules_level, (Numbers{2, 6, 3, 1, 1, 1, 1}));
    EXPECT_EQ(record.allModules_numberOfQuestionsAnswered, (Numbers{40, 20, 3, 0, 0, 0, 0}));
    EXPECT_EQ(record.allModules_accuracy, (List<double>{50, 75, 10, 0, 0, 0, 0})) << "the device's own";
    EXPECT_EQ(record.accuracy, 10);
    // The copy's single best score of 700 belongs to the copy's current module and so lands in
    // slot 3, while the device's 300 stays in slot 2.
    EXPECT_EQ(record.allModules_bestFinishedScore, (Numbers{0, 300, 700, 0, 0, 0, 0}));
    EXPECT_EQ(record.currentQuestionsModuleNumber, 3);
    EXPECT_EQ(std::tie(record.rating, record.clickedJFP, record.clickedOurAd),
              std::tuple("loved", "YES", "YES"));
    EXPECT_EQ(std::tie(record.email, record.firstName), std::tuple("ann@example.org", "Anna"));
    expectMirrorMatchesSlot(record);
}

TEST(WholeRecordMerge, IgnoresWhatMakesNoSense) {
    SavedRecord record = playedRecord();
    beSureToKeepHigherValuesAfterRestore(record, copyOf(R"({"level": 9, "goldCoins": 999})"), true);
    EXPECT_TRUE(record == playedRecord()) << "a copy without a score";

    // This copy has a score and is accepted, but its unusable fields are passed over one by one: a
    // list for lives, gold far out of range, a level list with one entry instead of seven.
    beSureToKeepHigherValuesAfterRestore(record, copyOf(R"({
        "score": 1, "lives": [], "goldCoins": 1e300, "currentQuestionsModule": "../x", "allModules_level": [9],
        "allModules_questionCounterPerCategory": [[0, 9], 1]})"),
                                         true);
    // An unknown module name sends the record to the main module, although it began in module 2.
    EXPECT_EQ(record.currentQuestionsModule, "MAIN_");
    EXPECT_EQ(record.allModules_level, playedRecord().allModules_level);
    EXPECT_EQ(std::tie(record.score, record.lives, record.goldCoins), std::tuple(500, 7, 40));
    expectMirrorMatchesSlot(record);
}

TEST(WholeRecordMerge, DropsARepeatedLivesRewardOnlyBeforeTheTitle) {
    // Before the title is reached the copy's 7 lives replace the device's 12; afterwards the
    // higher number wins.
    for (const auto& [reachedTitle, lives] : {std::pair(false, 7), std::pair(true, 12)}) {
        SavedRecord record = freshRecord();
        record.lives = 12;
        beSureToKeepHigherValuesAfterRestore(record, copyOf(R"({"score": 1, "lives": 7})"), reachedTitle);
        EXPECT_EQ(record.lives, lives);
    }
}

TEST(WholeRecordMerge, TakesTheLargerAnswerCountWhenEachSideWasAheadSomewhere) {
    SavedRecord other = playedRecord();
    other.setQuestionCounters({0, 9, 1, 5, 5, 5});
    other.setNumberOfQuestionsAnswered(21);
    SavedRecord record = playedRecord();
    beSureToKeepHigherValuesAfterRestore(record, copyOf(encodeRecord(other)), true);
    // Counters merge place by place, here to 8 + 4 + 4 + 4 + 4 = 24 answers. The total is not
    // worked out from them but is the larger of 20 and 21.
    EXPECT_EQ(record.questionCounterPerCategory, (Numbers{0, 9, 5, 5, 5, 5}));
    EXPECT_EQ(std::tie(record.numberOfQuestionsAnswered, record.numberOfQuestionsAnsweredRight),
              std::tuple(21, 15));
}

TEST(WholeRecordMerge, KeepsTheCertificatesThatAnOlderEarnedRecordLacksAndLeavesItTheSocialId) {
    SavedRecord played = playedRecord();
    played.auth_type = "FB";
    played.facebook_ID = "12345678";
    // With module 1 current, the certificates of module 2 stand only in their slot, so the merges
    // have to look beyond the current module.
    played.makeModuleCurrent(1);
    SavedRecord record = freshRecord();
    beSureToKeepHigherValuesAfterRestore(record, copyOf(encodeRecord(played)), true);
    EXPECT_EQ(std::tie(record.registration, record.auth_type, record.facebook_ID), std::tuple(1, "FB", "0"));

    mergeEarnedRecord(record, copyOf(encodeRecord(freshRecord())));
    EXPECT_EQ(record.allModules_certsEarned, played.allModules_certsEarned);
    EXPECT_EQ(record.allModules_bestFinishedScore, played.allModules_bestFinishedScore);
}

// Ahead of playedRecord in score and best score, behind it in level, answers and best accuracy,
// and without an account, so a merged field shows which side it came from.
SavedRecord unconnectedWithHigherScore() {
    SavedRecord other = freshRecord();
    other.score = 900;
    other.makeModuleCurrent(2);
    other.setLevel(2);
    other.setNumberOfQuestionsAnswered(4);
    other.setCertsEarned("NYNNNN");
    other.setBestFinished(60, 800);
    return other;
}

TEST(EarnedRecordMerge, LowersNothingAndKeepsAnAccountThatOnlyTheDeviceHas) {
    SavedRecord record = playedRecord();
    record.iOSplayerID = "G:1234";
    mergeEarnedRecord(record, copyOf(encodeRecord(unconnectedWithHigherScore())));

    EXPECT_EQ(std::tie(record.score, record.level, record.levels, record.numberOfQuestionsAnswered),
              std::tuple(900, 6, 6, 20));
    EXPECT_EQ(record.questionCounterPerCategory, playedRecord().questionCounterPerCategory);
    // Certificates unite letter by letter, YNNNNN and NYNNNN giving YYNNNN. Best accuracy and best
    // score are compared separately, so 80 comes from the device and 800 from the copy.
    EXPECT_EQ(std::tie(record.certsEarned, record.bestFinishedAccuracy, record.bestFinishedScore),
              std::tuple("YYNNNN", 80, 800));
    EXPECT_EQ(std::tie(record.registration, record.auth_type, record.nickName, record.iOSplayerID),
              std::tuple(1, "email", "Anna", "G:1234"));
    expectMirrorMatchesSlot(record);
}

TEST(EarnedRecordMerge, ACopyThatLagsGivesOnlyItsCertificatesAndBestValues) {
    SavedRecord record = freshRecord();
    record.score = 501;
    mergeEarnedRecord(record, copyOf(encodeRecord(playedRecord())));
    EXPECT_EQ(record.allModules_certsEarned[2], "YNNNNN");
    EXPECT_EQ(record.allModules_bestFinishedScore[2], 300);
    EXPECT_EQ(std::tie(record.registration, record.levels, record.currentQuestionsModuleNumber),
              std::tuple(0, 1, 1));
}

TEST(EarnedRecordMerge, AStartOverTakesTheServersAccountAndCertificates) {
    SavedRecord record = playedRecord();
    takeEarnedRecordToStartOver(record, copyOf(encodeRecord(unconnectedWithHigherScore())));
    EXPECT_EQ(std::tie(record.score, record.nickName, record.certsEarned), std::tuple(900, "none", "NYNNNN"));
}

TEST(OldColumnsMerge, RaisesTheMainModuleWhicheverIsCurrent) {
    SavedRecord record = playedRecord();
    mergeOldColumns(record,
                    {{"id", "score", "lives", "level", "questionsAnswered", "answeredRight", "categoryIndex1",
                      "certsEarned", "nickName", "auth_type", "clickedAd"},
                     {"7", "800", "many", "3", "8", "2", "9", "NNYNNN", "none", std::nullopt, "NO"}},
                    true);
    EXPECT_EQ(std::tie(record.score, record.lives, record.level, record.levels), std::tuple(800, 7, 6, 6));
    // The columns go to slot 1 while module 2 is current, so level still reads 6. Accuracy is
    // worked out from them, 2 right of 8 making 25.
    EXPECT_EQ(
        std::tie(record.allModules_level[1], record.allModules_accuracy[1], record.allModules_certsEarned[1]),
        std::tuple(3, 25, "NNYNNN"));
    EXPECT_EQ(record.allModules_questionCounterPerCategory[1], (Numbers{0, 9, 1, 1, 1, 1}));
    EXPECT_EQ(std::tie(record.nickName, record.clickedOurAd), std::tuple("Anna", "NO"));
    expectMirrorMatchesSlot(record);
}

TEST(RestoredRegistration, NeedsAProviderOrAValidatedAddress) {
    // A provider registers the record even with a code of 0. For e-mail, a code of 1 or a null one
    // leaves it unregistered.
    const std::tuple<const char*, std::optional<std::string>, int> cases[] = {
        {"GGL+FB", "0", 1}, {"email", "", 1}, {"email", "1", 0}, {"email", std::nullopt, 0}, {"", "", 0}};
    for (const auto& [authType, code, registration] : cases) {
        SavedRecord record = freshRecord();
        record.auth_type = authType;
        restoreRegistration(record, code);
        EXPECT_EQ(record.registration, registration) << authType;
    }
}

}  // namespace
}  // namespace game
