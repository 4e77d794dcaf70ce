// Damaged copies of everything that the game and the server read from outside: the saved record, the
// server's replies, the question import file, verse references and books, and the statements that reach
// the server. Each must be refused or read into something sound; under the sanitizers nothing may crash or
// reach undefined behaviour.
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/platform/device.h"
#include "game/rules/verses.h"
#include "game/state/books.h"
#include "game/state/json.h"
#include "game/state/question_import.h"
#include "protocol/reply.h"
#include "protocol/request.h"
#include "protocol/utf8.h"
#include "server/allowed_statements.h"
#include "server/refusal.h"
#include "server/statement_parser.h"
#include "stress/player.h"
#include "stress/stress.h"
#include "support/game_test.h"
#include "support/sample_statements.h"
#include "support/server_process.h"

namespace game {
namespace {

namespace sample = support::sample;

// A file that can't be opened gives an empty text and no error, so a caller that needs the
// contents has to check for that itself. Binary mode keeps the line ends as they are on disk.
std::string wholeFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Cuts just before the line break that ends the last wanted line: two lines of "a\nb\nc" end at 1,
// then at 3, and give "a\nb". A text with fewer lines comes back whole, because npos stops the
// loop and substr then takes everything. The search begins at the second character, so a line
// break at the very start isn't counted.
std::string firstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int line = 0; line < count && end != std::string::npos; ++line) end = text.find('\n', end + 1);
    return text.substr(0, end);
}

// The record is read by the game's own loader, in a running game. Memory spares each save its wait for the
// disk.
class SavedRecordFuzz : public GameTest {
protected:
    SavedRecordFuzz() {
        // mkdtemp fills in the X's of the string itself. The exchange then makes the new folder
        // the documents folder and hands back the old one to be removed, which works only while
        // that one is empty, so this must come before the first launch. Where there is no
        // /dev/shm, mkdtemp fails and the old folder stays in use.
        if (std::string inMemory = "/dev/shm/sarelune-test-XXXXXX"; mkdtemp(inMemory.data()) != nullptr)
            std::filesystem::remove(std::exchange(options.game.documents, inMemory));
    }
};

// Loading must reach a fixed point: the first load may mend a damaged record in its own way, but
// what it made of it must then survive saving and loading without any change.
TEST_F(SavedRecordFuzz, EveryDamagedRecordLoadsIntoOneThatSavesAndLoadsUnchanged) {
    launch();
    SavedRecord played = G;
    played.DB_id = "412";
    played.makeModuleCurrent(3);
    played.setLevel(4);
    played.setNumberOfQuestionsAnswered(37);
    played.setCertsEarned("YNNYNN");
    played.setBestFinished(81.5, 900);
    played.restorePending = 1;
    played.doTheseParamsAfterFinishedData = StoredCommand{"updateMainGameVariables"};
    // A member of no known name, with nested JSON in it, is among the samples, so the comparison
    // at the end covers such members too.
    played.unknownMembers["fromALaterVersion"] = R"({"kept":[1,"two"]})";
    const std::vector<std::string> samples = {
        encodeRecord(G),
        encodeRecord(played),
        R"({"score": 10, "level": 3})",
        R"({"score": "250", "accuracy": "66.6", "currentQuestionsModule": "GENESIS_",
            "achievementLabels": ["a", "b", "c", "d", "e", "f", "g", "Food & Wine"]})",
        R"({"businessModel": 6, "lives": 3, "level": 20, "questionCounterPerCategory": [0, 2, 101, 2, 2, 2]})",
        R"({"appsflyerData": [{"af_status": "Organic", "is_first_launch": true}, {"media_source": "x"}]})"};

    stress::fuzz(samples, stress::scaled(400), [&](std::string_view input) {
        // The attribution file is read with the record.
        writeDocument("game.json", std::string(input));
        // Both files get the same text, so the samples with attribution events and those with a
        // player's record each serve as wrong input for the other reader.
        writeDocument("attrib.json", std::string(input));
        loadGame();
        EXPECT_LE(A.appsflyerData.size(), 2U);
        EXPECT_TRUE(parseJson(encodeAttributionEvents(A)).is_array());
        // A copy is needed, because the second loadGame() below writes over G.
        const SavedRecord loaded = G;
        // A damaged file may leave the mirror and the slot apart, as a hand may: the loader keeps both.
        EXPECT_GE(loaded.goldCoins, 0);
        EXPECT_GE(loaded.lives, 0);
        EXPECT_GE(loaded.level, 1);
        EXPECT_EQ(loaded.currentQuestionsModule,
                  ModuleTables::questionModulesAvailable[loaded.currentQuestionsModuleNumber]);

        // From here on no damage is involved: the text is the game's own encoding, so a difference
        // can only come from the encoder, the loader or a value that the first load let through
        // and the second changes.
        writeDocument("game.json", encodeRecord(loaded));
        loadGame();
        EXPECT_TRUE(G == loaded) << "saved as " << encodeRecord(loaded) << "\nloaded as " << encodeRecord(G);
    });
}

// The same damage, but each record begins a game of its own, which must come to rest on one screen that
// answers a touch.
class StartFuzz : public Player {};

// Fewer rounds than for the loader alone, as each one starts a whole game, lets it run for six
// seconds of game time and then looks for a control that answers.
TEST_F(StartFuzz, EveryDamagedRecordStartsAGameThatCanBePlayed) {
    launch();
    SavedRecord played = G;
    played.agreeToTerms = "yes";
    played.seenIntro = 1;
    played.shownTutorial = 1;
    played.makeModuleCurrent(4);
    played.setLevel(6);
    played.setQuestionCounters({0, 9, 1, 3, 1, 1});
    played.setNumberOfQuestionsAnswered(11);
    played.levels = 14;
    const std::vector<std::string> samples = {encodeRecord(played), R"({"businessModel": 6, "level": 20})",
                                              R"({"businessModel": 10, "level": 4, "levels": 9})"};
    stress::fuzz(samples, stress::scaled(25), [&](std::string_view input) {
        // The order counts: the old game ends and its requests are dropped before the file is
        // written, so neither can touch the game that starts from the damaged record.
        quit();
        chaos->forgetRequests();
        writeDocument("game.json", std::string(input));
        launch();
        wait(6000);
        // Checked before settle(), whose answers to alerts and taps on controls may change the
        // record.
        EXPECT_GE(G.goldCoins, 0);
        EXPECT_GE(G.lives, 0);
        // Here lies the real check: settle() expects exactly one screen to stand and something on
        // it to react to a tap.
        settle();
    });
}

// The comparison is between decoded replies, not texts, since one reply can be spelled in several
// ways: the last sample gives success as the string "1" where the encoder may write it otherwise.
TEST(ReplyFuzz, EveryReplyIsRefusedOrDecodesToOneThatEncodesTheSame) {
    using protocol::encodeReply;
    const std::vector<std::string> samples = {
        encodeReply({.success = true, .rows = protocol::Rows{{"id", "score"}, {"412", std::nullopt}}}),
        encodeReply({.success = true, .rows = protocol::Rows{{"done"}}}),
        encodeReply({.success = true, .rows = protocol::Rows{}}),
        encodeReply({.success = true, .location = protocol::Location{.country = "NZ", .ip = "10.1.2.3"}}),
        encodeReply({.error = std::string(protocol::invalidChecksum)}),
        R"({"success": true, "result": [["id", "gValues"], ["7", "{\"score\": 3}"], [null, "x"]]})",
        R"({"success": "1", "result": {"country": "US", "latitude": 41.5}})"};

    stress::fuzz(samples, stress::scaled(3000), [](std::string_view input) {
        const auto reply = protocol::decodeReply(input);
        if (!reply) return;
        EXPECT_EQ(protocol::decodeReply(encodeReply(*reply)), reply);
        // The first row holds the column names, so without it there is nothing to look up.
        if (!reply->rows || reply->rows->empty()) return;
        for (const auto& column : reply->rows->front()) {
            // Runs past both ends on purpose: a header with one row of data has size 2 and is
            // asked for rows 0 to 3. A column whose name is null is looked up as an empty name.
            // The answers don't matter, only that each lookup returns.
            for (std::size_t row = 0; row <= reply->rows->size() + 1; ++row) {
                (void)protocol::getDBfieldResponse(column.value_or(""), reply->rows, row);
            }
        }
    });
}

TEST(QuestionImportFuzz, EveryImportFileIsRefusedByLineOrBecomesQuestionFiles) {
    const std::filesystem::path folder =
        std::filesystem::path(SARELUNE_SOURCE_FOLDER) / "resources/questions";
    // The third sample ends its lines with a carriage return alone and cites a range of verses,
    // beside the first lines of two real import files.
    const std::vector<std::string> samples = {firstLines(wholeFile(folder / "JOHN_q-velmora.txt"), 30),
                                              firstLines(wholeFile(folder / "MAIN_q-velmora.txt"), 30),
                                              "header\r1\tQ?\ta;b;c;d\t2\t1\tJohn\t3:16-18\tNew Testament\r"};

    stress::fuzz(samples, stress::scaled(600), [](std::string_view input) {
        std::vector<QuestionFile> files;
        try {
            // The warnings are asked for first, because makeQuestionFiles takes the questions over
            // by move.
            auto questions = readQuestionImport(input);
            (void)unknownBookWarnings("fuzzed.txt", questions);
            files = makeQuestionFiles(std::move(questions));
        } catch (const ImportError& refused) {
            // ImportError is the one accepted way to refuse a file, and its text must begin by
            // naming the line. Another exception would leave the callback and fail the test.
            EXPECT_THAT(refused.what(), testing::StartsWith("line "));
            return;
        }
        // The categories file lists each category's file, whose lists run side by side.
        ASSERT_FALSE(files.empty());
        // The categories file comes last in the list, so the others are counted as size() - 1. The
        // counts are asserted before the loop, which looks up each name by its position. A failed
        // ASSERT leaves only this callback, not the whole test.
        const Json categories = parseJson(files.back().contents);
        ASSERT_EQ(categories["filenames"].size(), files.size() - 1);
        EXPECT_EQ(categories["texts"].size(), files.size() - 1);
        for (std::size_t at = 0; at + 1 < files.size(); ++at) {
            const QuestionFile& file = files[at];
            EXPECT_EQ(categories["filenames"][at], file.name);
            // A name with a slash could put the file in some other folder.
            EXPECT_TRUE(file.name.ends_with(".json") && file.name.find('/') == std::string::npos)
                << file.name;
            const Json lists = parseJson(file.contents);
            ASSERT_TRUE(lists.is_object()) << file.name;
            for (const auto& [name, list] : lists.items()) {
                EXPECT_EQ(list.size(), lists["questions"].size()) << file.name << " " << name;
            }
        }
    });
}

// First damages the references against a whole book, then damages the book against random
// references.
TEST(VerseFuzz, EveryReferenceAndEveryDamagedBookGivesLinesWithinTheRange) {
    const std::string book = wholeFile(engine::resourceFolder() / bibleBookFile("KJV", 43));
    ASSERT_FALSE(book.empty());
    const std::vector<std::string> references = {"3:16",  "3:16-18",   "3:35-4:2",
                                                 "21:25", "1:1-21:25", " 7:53 "};
    stress::fuzz(references, stress::scaled(2000), [&](std::string_view input) {
        const auto reference = parseVerseReference(input);
        if (!reference) return;
        const auto lines = verseLines(book, "43-John", *reference);
        // Within one chapter the count follows from the reference alone: 3:16-18 gives 18 - 16 + 1
        // = 3 lines, and a range that runs backwards gives none. With an end chapter it also
        // depends on how long the chapters are, so it isn't checked.
        if (!reference->endChapter) {
            EXPECT_EQ(lines.size(), std::max(0, reference->endVerse - reference->verse + 1));
        }
        // The damaged reference itself goes in as the heading. The result may be cut to fit its
        // 425 bytes, but the cut must not split a character: valid UTF-8 has to stay valid, while
        // input that was already broken may stay broken.
        const std::string shared = verseShareText(std::string(input), lines);
        EXPECT_LE(shared.size(), 425U);
        EXPECT_TRUE(!protocol::isValidUtf8(input) || protocol::isValidUtf8(shared)) << shared;
    });

    // Small pieces keep each round short. The second begins at the marker of 3:14; if the book had
    // no such marker, substr would throw, as find would give npos.
    const std::vector<std::string> books = {book.substr(0, 4000), book.substr(book.find("{3:14}"), 3000)};
    stress::Mutator picks(stress::firstSeed());
    stress::fuzz(books, stress::scaled(300), [&](std::string_view damaged) {
        // Chapters from 0 to 4 and verses from 0 to 39 include ones that don't exist and ranges
        // that run backwards. The braces fix the order of the draws, so one seed gives the same
        // references again. Nothing is expected of the results; the calls must just return.
        const VerseReference reference{static_cast<int>(picks.below(5)), static_cast<int>(picks.below(40)),
                                       picks.oneIn(3) ? std::optional(4) : std::nullopt,
                                       static_cast<int>(picks.below(40))};
        (void)findVerse(damaged, reference.chapter, reference.verse);
        (void)verseLines(damaged, "damaged", reference);
    });
}

// The parser is the inverse of what the game writes, so whatever it reads must be written back the same;
// and the whole server, on a database of its own, answers every such request with a reply the game reads.
TEST(ServerFuzz, EveryStatementIsRefusedOrReadBackExactlyAndAnswered) {
    stress::LocalServer server;
    const auto send = [&](std::string_view text) {
        return server.answer(
            protocol::requestUrl(protocol::scriptAddress("localhost", protocol::accessDatabasePath), text,
                                 support::ServerProcess::settings().lengthCheckMultiplier));
    };
    // Gives the first sample below, which looks for this device, a record to find.
    ASSERT_TRUE(send(toSql(sample::createRecord("fuzz-device"))));

    std::vector<std::string> samples;
    std::vector<protocol::Statement> statements = {
        sample::findBy("deviceID", "fuzz-device"),
        sample::findBy("iOSplayerID", "G:1"),
        sample::createRecord("d"),
        sample::wholeRecord("1", {.modules = {{.module = 2, .level = 3}}}),
        sample::registration("1", "email", "a@example.com"),
        sample::registration("1", "facebook", "b@c.d"),
        sample::resendValidation("1"),
        sample::deleteAccount("1", "G:1"),
        protocol::topRank(1),
        protocol::rankWindow(7, "1")};
    for (const auto& more : {sample::reports("1", "d"), sample::updates("1", "d"), sample::reads("1")}) {
        statements.insert(statements.end(), more.begin(), more.end());
    }
    for (const auto& statement : statements) samples.push_back(toSql(statement));

    // Counts the texts tried, not the replies. One that parses goes to the server only when the
    // count is a multiple of ten, whereas one that the parser refuses is always sent on.
    int answered = 0;
    stress::fuzz(samples, stress::scaled(1500), [&](std::string_view input) {
        const auto statement = server::parseStatement(input);
        if (statement) {
            EXPECT_EQ(toSql(*statement), input);
            // A refusal is a proper outcome for a statement that parses but isn't allowed. Only
            // this type is caught, so another exception would fail the test.
            try {
                (void)server::admit(*statement);
            } catch (const server::Refusal&) {
            }
        }
        // The server's whole way, for every tenth text: a write waits for the disk.
        if (++answered % 10 != 0 && statement) return;
        const auto body = send(input);
        ASSERT_TRUE(body);
        const auto reply = protocol::decodeReply(*body);
        // A line break travels as two bytes, and is then refused by the length check.
        if (!reply && input.find('\n') != std::string_view::npos) return;
        ASSERT_TRUE(reply) << *body;
        // A request that did not succeed must say why.
        EXPECT_TRUE(reply->success || !reply->error.empty()) << *body;
    });
}

}  // namespace
}  // namespace game
