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
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(setup.files.documents)), 1);
    }
}

TEST_F(FilesTest, NoNameLeadsOutOfItsFolderAndResourcesStayAsTheyAre) {
    ASSERT_TRUE(replaceFile({"secret", Folder::documents}, "x"));
    EXPECT_FALSE(readFile("../documents/secret"));
    EXPECT_FALSE(fileExists((setup.files.documents / "secret").string()));
    EXPECT_FALSE(replaceFile({"a/../../escaped", Folder::documents}, "x"));
    EXPECT_FALSE(replaceFile("resource", "x"));
    EXPECT_FALSE(readFile("fonts"));
}

TEST_F(FilesTest, TheDeviceIdIsRandomAndKept) {
    const std::string id = keptDeviceId(folder / "a");
    EXPECT_EQ(keptDeviceId(folder / "a"), id);
    EXPECT_NE(keptDeviceId(folder / "b"), id);
}

}  // namespace
}  // namespace engine
