/*
 * Checks that a file or a set of files is replaced whole or not at all, that names stay within
 * their folder, and that background writes are seen by reads and survive an exit. Failures come
 * from writeFault, a hook asked at each write step, which makes the step fail by returning true.
 * It is part of setup, so a change to it needs a restart() to reach the engine.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/engine_test.h"

namespace engine {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedStepLeavesTheOldFileAndNothingElse) {
    const File file("game.json", Folder::documents);
    ASSERT_TRUE(replaceFile(file, "old"));
    for (const WriteStep failing :
         {WriteStep::open, WriteStep::write, WriteStep::sync, WriteStep::close, WriteStep::rename}) {
        setup.files.writeFault = [failing](WriteStep step, const std::string&) { return step == failing; };
        restart();
        EXPECT_FALSE(replaceFile(file, "new"));
        EXPECT_EQ(readFile(file), "old");
        // A count of 1 shows that the failed write left no partial file beside the old one.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(setup.files.documents)), 1);
    }
}

// The second of three files fails at each step in turn; at the rename the first has already taken its place.
TEST_F(FilesTest, ASetOfFilesIsReplacedWholeOrNotAtAll) {
    const File kept("a.json", Folder::documents);
    const File failing("b.json", Folder::documents);
    const File added("c.json", Folder::documents);
    for (const WriteStep step :
         {WriteStep::open, WriteStep::write, WriteStep::sync, WriteStep::close, WriteStep::rename}) {
        // The last round's fault has to go first, or writing the old b.json would fail.
        setup.files.writeFault = {};
        restart();
        ASSERT_TRUE(replaceFile(kept, "old a"));
        ASSERT_TRUE(replaceFile(failing, "old b"));
        setup.files.writeFault = [step](WriteStep now, const std::string& file) {
            return now == step && file == "b.json";
        };
        restart();
        EXPECT_FALSE(replaceFiles({{kept, "new a"}, {failing, "new b"}, {added, "new c"}}));
        EXPECT_EQ(readFile(kept), "old a");
        EXPECT_EQ(readFile(failing), "old b");
        // c.json was not there before, so undoing the set means it is absent.
        EXPECT_FALSE(fileExists(added));
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(setup.files.documents)), 2);
    }
    setup.files.writeFault = {};
    restart();
    EXPECT_TRUE(replaceFiles({{kept, "new a"}, {failing, "new b"}, {added, "new c"}}));
    EXPECT_EQ(readFile(added), "new c");
}

TEST_F(FilesTest, NoNameLeadsOutOfItsFolderAndResourcesStayAsTheyAre) {
    ASSERT_TRUE(replaceFile({"secret", Folder::documents}, "x"));
    // The file exists, so a read that followed the dots would find it: a miss here means the name
    // was refused.
    EXPECT_FALSE(readFile("../documents/secret"));
    EXPECT_FALSE(fileExists((setup.files.documents / "secret").string()));
    EXPECT_FALSE(replaceFile({"a/../../escaped", Folder::documents}, "x"));
    EXPECT_FALSE(replaceFile("resource", "x"));
    EXPECT_FALSE(readFile("fonts"));
}

// The writer's thread is slowed down at the sync, so that the game reaches each file while its write is
// queued or under way.
TEST_F(FilesTest, AWriteInTheBackgroundIsWhatTheGameReadsAndAnExitLeavesItOnTheDisk) {
    const File game("game.json", Folder::documents);
    const File other("other.json", Folder::documents);
    setup.writeInBackground = true;
    setup.files.writeFault = [](WriteStep step, const std::string&) {
        // Delays but returns false, so the step goes on.
        if (step == WriteStep::sync) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
    };
    restart();

    for (int save = 1; save <= 20; ++save) replaceFileSoon(game, std::to_string(save));
    // At 5 ms a write the disk may lag behind, so the read has to give the newest queued text.
    EXPECT_EQ(readFile(game), "20");

    replaceFileSoon(other, "queued");
    // Has to undo the queued write too, or the writer would bring the file back.
    removeFile(other);
    EXPECT_FALSE(fileExists(other));

    replaceFileSoon(game, "last");
    // Ending the engine has to finish the queued writes; the checks below read the disk past the
    // engine.
    engine.reset();
    EXPECT_FALSE(std::filesystem::exists(setup.files.documents / "other.json"));
    std::ifstream onDisk(setup.files.documents / "game.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(onDisk), {}), "last");
}

TEST(WebAddressTest, OnlyPagesAndMailGoToTheDesktopsOpener) {
    for (const char* url : {"https://example.org/terms", "http://example.org", "mailto:help@example.org"})
        EXPECT_TRUE(isWebAddress(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "example.org",
                            "ftp://example.org", " https://example.org"})
        EXPECT_FALSE(isWebAddress(url)) << url;
}

TEST_F(FilesTest, TheDeviceIdIsRandomAndKept) {
    const std::string id = keptDeviceId(folder / "a");
    EXPECT_EQ(keptDeviceId(folder / "a"), id);
    // Nothing is kept at b yet, so a new id is made.
    EXPECT_NE(keptDeviceId(folder / "b"), id);
}

}  // namespace
}  // namespace engine
