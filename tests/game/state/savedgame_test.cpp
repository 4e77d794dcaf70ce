/*
 * Checks what a launch makes of game.json and what a save leaves on disk. A test plants a document
 * with launchWith and then looks at G, the record in memory, or at the file, read back raw with
 * stored() or as a record with savedRecord(). Write faults, settings and developer switches go
 * into options before the launch that is to feel them.
 */
#include "game/state/json.h"
#include "support/game_test.h"

namespace game {
namespace {

class SavedGame : public GameTest {
protected:
    void launchWith(const std::string& record) {
        // The game quits first, so that a running one cannot save over the planted record.
        quit();
        writeDocument("game.json", record);
        launch();
    }
    // Gives the JSON as written, where a number may be text, as accuracy is; value() throws when
    // the file is absent.
    Json stored(const std::string& file = "game.json") const { return parseJson(readDocument(file).value()); }
};

TEST_F(SavedGame, AFreshInstallWritesBothFilesWithTheStartValues) {
    launch();
    const Json record = stored();
    const Json expected = parseJson(R"({"DB_id": "0", "goldCoins": 40, "lives": 7, "accuracy": "0",
        "certsEarned": "NNNNNN", "businessModel": 35, "gameVersion": "5.341296", "lastDayPlayed": "0503",
        "isAttPopupShown": "no", "ageRangeText": "13plus", "allModules_level": [1, 1, 1, 1, 1, 1, 1],
        "questionCounterPerCategory": [0, 1, 1, 1, 1, 1], "allModules_certText": [], "platform": "macos"})");
    // Compares only the named fields, so a field that must be absent needs its own check below.
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(record.at(name), value) << name;
    EXPECT_FALSE(record.contains("seenIntro"));
    EXPECT_EQ(stored("attrib.json"), parseJson(R"({"appsflyerData": []})"));
    EXPECT_TRUE(processFlags.noGameFileToLoadYet);
    EXPECT_TRUE(readDocument("deviceshareimage.jpg"));
}

TEST_F(SavedGame, ADamagedFileIsKeptBeforeStartingFresh) {
    // One of these is cut short and one is valid JSON but no record; neither may be lost or
    // loaded.
    for (const std::string damaged : {R"({"score": 12)", "[1, 2]", ""}) {
        launchWith(damaged);
        EXPECT_EQ(readDocument("game.json.damaged"), damaged);
        EXPECT_EQ(savedRecord().score, 0);
        EXPECT_TRUE(processFlags.noGameFileToLoadYet);
    }
}

TEST_F(SavedGame, AStrayByteCostsOnlyItsOwnCharacter) {
    // The literal is split before the a because a hex escape would take in that letter as a
    // further digit. The valid two-byte é survives, while a lone E9 and a cut-off C3 each become
    // the replacement character U+FFFD.
    launchWith(
        "{\"score\": 900, \"levels\": 12, \"nickName\": \"Jos\xE9\", \"lastName\": \"L\xC3\xA9"
        "a\xC3\",\n"
        "\"level\": 12, \"allModules_level\": [12, 1, 1, 1, 1, 1, 1]}");
    EXPECT_FALSE(processFlags.noGameFileToLoadYet);
    EXPECT_FALSE(readDocument("game.json.damaged"));
    const SavedRecord saved = savedRecord();
    EXPECT_EQ(std::tie(saved.score, saved.levels, saved.level), std::make_tuple(900, 12, 12));
    EXPECT_EQ(saved.nickName, "Jos\xEF\xBF\xBD");
    EXPECT_EQ(saved.lastName, "Léa\xEF\xBF\xBD");
}

TEST_F(SavedGame, ASaveThatFailsLeavesTheOldRecordAndTheNextOneCatchesUp) {
    bool diskIsFull = false;
    // Captures the flag by reference, so the test can fill and clear the disk while the game runs.
    // Only the write step fails.
    options.writeFault = [&](WriteStep step, const std::string&) {
        return diskIsFull && step == WriteStep::write;
    };
    launchWith(R"({"score": 10})");
    G.score = 11;
    diskIsFull = true;
    saveGame();
    // The failed save leaves the file whole, while G keeps 11 for the next one.
    EXPECT_EQ(savedRecord().score, 10);
    diskIsFull = false;
    saveGame();
    EXPECT_EQ(savedRecord().score, 11);
}

TEST_F(SavedGame, AnUnusableFieldGetsItsStartValueAloneAndTheRestIsKept) {
    launch();
    Json good = stored();
    good["score"] = 900;
    good["allModules_numberOfQuestionsAnswered"][2] = 12;
    // A field the game does not know has to survive loading and saving too.
    good["fromALaterVersion"] = {{"kept", {1, "two"}}};

    // These fields hold their start values in the good record, so replacing a faulty one has to
    // give back the good record exactly. The changed score, slot and unknown field would show if
    // anything else were reset.
    const Json faults = parseJson(R"({"lives": [], "goldCoins": -5, "translation": "../x", "certText": null,
        "questionCounterPerCategory": [0, 4], "currentQuestionsModuleNumber": 8, "certsEarned": "YY",
        "currentQuestionsModule": "LUKE_", "allModules_level": [1, 2], "levels": 1e30, "DB_id": "1 OR 1",
        "nickName": 5, "newCertToCelebrateB": [7], "powerUpsTutorialClicked": "yes"})");
    for (const auto& [name, value] : faults.items()) {
        Json faulty = good;
        faulty[name] = value;
        launchWith(faulty.dump());
        EXPECT_EQ(stored(), good) << name;
    }
}

TEST_F(SavedGame, OlderRecordsAreBroughtUpToDate) {
    launchWith(R"({"score": "250", "accuracy": "66.6", "currentQuestionsModule": "GENESIS_",
        "questionModulesUnlocked": ["MAIN_", "ACTS_"], "allModules_numberOfQuestionsAnswered": [9,9,9,9,9,9,9],
        "achievementLabels": ["a", "b", "c", "d", "e", "f", "g", "Food & Wine"]})");
    EXPECT_EQ(G.score, 250);
    EXPECT_EQ(G.accuracy, 66.6);
    EXPECT_EQ(G.currentQuestionsModuleNumber, 5);
    EXPECT_EQ(V.totalNumberOfQuestions, 544);
    EXPECT_EQ(G.questionModulesUnlocked.size(), 7);
    EXPECT_EQ(G.allModules_numberOfQuestionsAnswered[1], 0)
        << "the slots come as a set, with allModules_level";
    EXPECT_EQ(savedRecord().achievementLabels[8], "Food & Drink");
    EXPECT_EQ(G.certText[6], "SARELUNE");
    EXPECT_FALSE(processFlags.noGameFileToLoadYet);
}

TEST_F(SavedGame, AnUnknownModuleDoesNotCarryItsMirrorIntoTheMainModule) {
    launchWith(R"({"currentQuestionsModule": "LUKE_", "currentQuestionsModuleNumber": 3, "level": 9,
                   "allModules_level": [2, 1, 9, 1, 1, 1, 1]})");
    // Level 9 mirrors a module that is not known. The main module takes 2 from its own slot, and
    // slot 3 keeps its 9.
    EXPECT_EQ(G.currentQuestionsModuleNumber, 1);
    EXPECT_EQ(G.level, 2);
    EXPECT_EQ(G.allModules_level[3], 9);
}

TEST_F(SavedGame, TheEarlierGamesProgressSurvivesItsMigration) {
    // Counters start at 1, so these stand for 1 + 100 + 1 + 1 + 1 = 104 answers. The 100 complete
    // the category in the third place; as the first place has no category, that is the second
    // certificate letter.
    launchWith(
        R"({"businessModel": 6, "lives": 3, "goldCoins": 12, "DB_id": "77", "shownTutorial": 2, "level": 20,
        "numberOfQuestionsAnswered": 104, "questionCounterPerCategory": [0, 2, 101, 2, 2, 2]})");
    const SavedRecord migrated = savedRecord();
    EXPECT_EQ(migrated.migratedFromOriginalVM, 2);
    EXPECT_EQ(std::tie(migrated.lives, migrated.goldCoins, migrated.DB_id, migrated.shownTutorial),
              std::make_tuple(7, 40, "0", 0));
    EXPECT_EQ(migrated.certsEarned, "NYNNNN");
    EXPECT_EQ(network->count("INSERT INTO players"), 1);

    launch();
    EXPECT_EQ(G.businessModel, 35);
    // Moving away and back reloads the fields from slot 1, which proves that the progress reached
    // the slot and not just its mirror.
    G.makeModuleCurrent(2);
    G.makeModuleCurrent(1);
    EXPECT_EQ(std::tie(G.level, G.levels, G.numberOfQuestionsAnswered, G.certsEarned),
              std::make_tuple(20, 20, 104, "NYNNNN"));
}

TEST_F(SavedGame, SingleModuleRecordsKeepTheirModelAndNeverLoseLevels) {
    launchWith(R"({"businessModel": 10, "level": 4, "levels": 9, "numberOfQuestionsAnswered": 30})");
    EXPECT_EQ(std::tie(G.businessModel, G.levels), std::make_tuple(10, 9));
    EXPECT_EQ(G.allModules_level[1], 4);
    EXPECT_EQ(G.allModules_numberOfQuestionsAnswered[1], 30);
    EXPECT_FALSE(V.allowConversionOfGoldToLives);

    // JOHN_ is another module, so its level 4 must not end up in slot 1.
    launchWith(R"({"businessModel": 10, "level": 4, "currentQuestionsModule": "JOHN_"})");
    EXPECT_EQ(G.allModules_level[1], 1);
}

TEST_F(SavedGame, AdTestAccountsGoByAddressAnywhereAndByNicknameOnIos) {
    writeDocument("settings.json",
                  R"({"adTestNicknames": ["Tess"], "adTestEmails": ["t@sarelune.example"]})");
    options.game.settings = options.game.documents / "settings.json";
    for (const auto& [record, isTest] :
         {std::pair(R"({"platform": "android", "nickName": "Tess"})", false),
          {R"({"platform": "ios", "nickName": "Tess"})", true},
          {R"({"platform": "android", "email": "t@sarelune.example"})", true}}) {
        launchWith(record);
        EXPECT_EQ(processFlags.adTest, isTest) << record;
    }
}

TEST_F(SavedGame, AnImportThatCannotWriteItsLastFileLeavesNoneBehind) {
    // The categories file comes last, so the files written before it have to be removed again.
    options.writeFault = [](WriteStep step, const std::string& file) {
        return step == WriteStep::write && file == "MAIN_categories.json";
    };
    options.game.developer.saveQuestions = true;
    launchWith(R"({"agreeToTerms": "yes"})");
    wait(5000);
    EXPECT_EQ(alertTitle(), "Import Stopped");
    for (const auto& entry : std::filesystem::directory_iterator(options.game.documents))
        EXPECT_FALSE(entry.path().filename().string().starts_with("MAIN_")) << entry.path();
}

TEST_F(SavedGame, TheImportSwitchWritesTheMainModuleAndLeavesThePlayersModuleAlone) {
    options.game.developer.saveQuestions = true;
    launchWith(R"({"currentQuestionsModule": "ACTS_", "score": 5, "agreeToTerms": "yes"})");
    wait(5000);
    EXPECT_EQ(readDocument("MAIN_categories.json"), readFile("questions/MAIN_categories.json"));
    EXPECT_EQ(readDocument("MAIN_food&drink.json").value(), readFile("questions/MAIN_food&drink.json"));
    EXPECT_EQ(savedRecord().currentQuestionsModule, "ACTS_");
    EXPECT_TRUE(network->requests.empty());
}

}  // namespace
}  // namespace game
