/*
 * Checks what the game does at the start, in the chooser and in a migration when question files
 * are missing or damaged. Most tests bring up a healthy game, remember the text of game.json,
 * spoil a file, launch again and dismiss the alert that names the file. The record is then
 * compared with the remembered text, because unusable questions must not cost a player any
 * progress. The automatic check of the questions is tested through its log instead.
 */
#include "engine/platform/device.h"
#include "game/state/json.h"
#include "game/state/text.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Runs on the shipped resources, but with a copy of the question files that a test may spoil.
class QuestionFiles : public GameTest {
protected:
    // The folder lies below the documents so that writeResource and readResource can reach it with
    // the document helpers. It must be complete before the first launch, hence the constructor.
    QuestionFiles() {
        options.resources = options.game.documents / "resources";
        fs::create_directory(options.resources);
        for (const auto& entry : fs::directory_iterator(resourceFolder())) {
            // A link to the questions would let a test write through it into the shipped files, so
            // they are left for the copy below.
            if (entry.path().filename() != "questions")
                fs::create_symlink(entry, options.resources / entry.path().filename());
        }
        restoreQuestionFiles();
    }

    // Brings back removed files and overwrites spoiled ones, but does not delete a file that a
    // test has added.
    void restoreQuestionFiles() const {
        fs::copy(resourceFolder() / "questions", options.resources / "questions",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // remove() returns false when there was no such file, so a mistyped name fails the test
    // instead of letting it run on healthy files.
    void removeResource(const std::string& file) const { ASSERT_TRUE(fs::remove(options.resources / file)); }
    void writeResource(const std::string& file, const std::string& contents) const {
        writeDocument("resources/" + file, contents);
    }
    Json readResource(const std::string& file) const {
        return parseJson(readDocument("resources/" + file).value());
    }

    void dismissAlertNaming(const std::string& file) {
        wait(20);
        // Asserted before the next line dereferences the alert. A failure leaves only this helper,
        // and the calling test goes on.
        ASSERT_EQ(alertTitle(), "Questions Missing");
        EXPECT_THAT(driver->alert()->text, HasSubstr(file));
        pressAlert("OK");
    }

    const std::string categoriesFile = "questions/MAIN_categories.json";
    const std::string firstCategoryFile = "questions/MAIN_newtestament.json";
    const std::string secondCategoryFile = "questions/MAIN_oldtestament.json";
};

// The numbers agree with each other: 1 right of 4 is 25 percent, and each counter after the
// leading 0 stands one past the questions answered in its category, so 2 + 1 + 1 + 0 + 0 = 4.
void giveSomeProgress(SavedRecord& record) {
    record.registration = 1;
    record.setNumberOfQuestionsAnswered(4);
    record.setNumberOfQuestionsAnsweredRight(1);
    record.setAccuracy(25);
    record.setQuestionCounters({0, 3, 2, 2, 1, 1});
}

TEST_F(QuestionFiles, AnUnusableFileIsNamedAtTheStartAndTheRecordStaysAsItWas) {
    launchToTitle(giveSomeProgress);
    const auto record = readDocument("game.json");

    Json lacksAnAnswer = readResource(secondCategoryFile);
    // Leaves one list of answers an entry shorter than the lists beside it, in a file that still
    // parses.
    lacksAnAnswer["answers3"].erase(0);
    Json hasNoRightAnswer = readResource(secondCategoryFile);
    hasNoRightAnswer["correctanswer"][7] = "5";
    // From an empty file, a list with a single category and JSON that breaks off, to files that
    // parse but do not fit together.
    const std::vector<std::pair<std::string, std::string>> cases{
        {categoriesFile, ""},
        {categoriesFile, R"({"texts": ["One"], "filenames": ["newtestament.json"]})"},
        {secondCategoryFile, R"({"questions": ["Cut sh)"},
        {secondCategoryFile, lacksAnAnswer.dump()},
        {secondCategoryFile, hasNoRightAnswer.dump()},
    };
    for (const auto& [file, contents] : cases) {
        // Without this the file spoiled by the case before would still be there, and the alert
        // could name that one.
        restoreQuestionFiles();
        writeResource(file, contents);
        launch();
        dismissAlertNaming(file);
        waitForScreen("titleScreen");
        EXPECT_EQ(readDocument("game.json"), record) << contents.substr(0, 40);
    }
}

TEST_F(QuestionFiles, AModuleThatLacksAFileCannotBePlayedButAnotherCan) {
    launchToTitle(giveSomeProgress);
    const auto record = readDocument("game.json");
    removeResource(secondCategoryFile);
    // Two different gaps: the main module lacks one category, while the other module lacks the
    // list of its categories.
    removeResource("questions/JOHN_categories.json");
    launch();
    dismissAlertNaming(secondCategoryFile);
    waitForScreen("titleScreen");

    tapImage("button_progress.png");
    wait(1500);
    ASSERT_EQ(V.currentScreen, "progressAndRankingScreen");
    tapImage("continue.png");
    wait(1000);
    ASSERT_EQ(V.currentScreen, "chooseQuestionsScreen") << "no wheel, and no end of the module";

    // Both taps must end in an alert that names the missing file, with the chooser still open and
    // the record unchanged.
    tapImage("button2-main.png");
    dismissAlertNaming(secondCategoryFile);
    tapImage("button2-john.png");
    dismissAlertNaming("questions/JOHN_categories.json");
    wait(1000);
    EXPECT_EQ(V.currentScreen, "chooseQuestionsScreen");
    EXPECT_EQ(readDocument("game.json"), record);

    tapImage("button2-acts.png");
    waitForScreen("spinScreen");
    EXPECT_EQ(V.totalNumberOfQuestions, 327);
    // Entry 1 belongs to the main module. Its counters must survive the change to a module that
    // can be played.
    EXPECT_EQ(savedRecord().allModules_questionCounterPerCategory[1], (Numbers{0, 3, 2, 2, 1, 1}));
}

TEST_F(QuestionFiles, AMigrationWithoutQuestionsAwardsItsCertificatesAtALaterStart) {
    // The third counter is 101, one past 100 answered questions, and earns the Y in the second
    // place of the certificates. The other counters are too low to earn one.
    writeDocument("game.json", R"({"businessModel": 6, "questionCounterPerCategory": [0, 2, 101, 2, 2, 2]})");
    removeResource(categoriesFile);
    launch();
    EXPECT_EQ(G.certsEarned, noCertificates);
    EXPECT_EQ(network->count("INSERT INTO players"), 1);
    // With an id in the record the next launch has no player to insert, so the count there is 0.
    G.DB_id = "78";
    saveGame();

    restoreQuestionFiles();
    launch();
    EXPECT_EQ(savedRecord().certsEarned, "NYNNNN");
    EXPECT_EQ(savedRecord().migratedFromOriginalVM, migrationDone);
    EXPECT_EQ(network->count("INSERT INTO players"), 0);
}

TEST_F(QuestionFiles, TheAutomaticCheckLogsEachFaultAndGoesOnWithTheNextCategory) {
    Json category = readResource(firstCategoryFile);
    // The lists count from 0 and the log from 1, so index 2 below is reported as question 3.
    category["answerverses"][1] = "199:1";
    category["answerbooks"][2] = "";
    writeResource(firstCategoryFile, category.dump());
    writeDocument("game.json", R"({"score": 5, "businessModel": 15})");
    options.game.device = "android";
    options.game.developer = {.testAllQuestionsAutomatically = true, .debugLog = true};

    // The check runs inside launch(), so the capture has to begin before it.
    testing::internal::CaptureStderr();
    launch();
    const std::string log = testing::internal::GetCapturedStderr();

    std::vector<std::string> faults = split(log, '\n');
    // Keeps only error lines that speak of an ERROR or a DATA PROBLEM, as the log also holds a
    // line for each question checked.
    std::erase_if(faults, [](const std::string& line) {
        return !line.starts_with("[e]") || (!contains(line, "ERROR") && !contains(line, "DATA PROBLEM"));
    });
    EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("199"), HasSubstr("DATA PROBLEM slot 2, question 3")));
    // The fault in question 3 ends the check of this category, so question 4 is not logged, while
    // a later category still runs to its question 100.
    EXPECT_THAT(log, Not(HasSubstr("newtestament.json #4:")));
    EXPECT_THAT(log, HasSubstr("food&drink.json #100:"));
    EXPECT_THAT(log, HasSubstr("done with testAllQuestionAnswers"));
    EXPECT_TRUE(network->requests.empty());
}

}  // namespace
}  // namespace game
