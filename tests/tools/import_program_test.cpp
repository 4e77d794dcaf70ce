/*
 * Runs the import program as a child process on small tab-separated question files, and checks its
 * exit code, its log and the output folder. Both tests are about failure, once through bad input
 * and once through a file that cannot be written. Either way the output folder must end as it
 * began.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/child_process.h"

namespace {

TEST(ImportProgram, AFaultyLineIsNamedAndFailsTheRunWithNothingWritten) {
    const support::WorkFolder input;
    const support::WorkFolder output;
    const std::filesystem::path file = input.path() / "JOHN_q-velmora.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(file) << "header\n"
                           "1\tSound?\ta;b;c;d\t4\t1\tJohn\t3:16\tSigns\n"
                           "2\tFaulty?\ta;b;c;d\t5\t1\tJohn\t3:16\tSigns\n";

    // The log lies with the input, as the output folder is checked for being empty.
    support::ChildProcess program({SARELUNE_IMPORT_PROGRAM, file, output.path()}, input.path() / "log");
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.log(), testing::HasSubstr("JOHN_q-velmora.txt: line 3: the right answer"));
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

// The categories file is written last, and a folder in its place stops it.
TEST(ImportProgram, AFileThatCannotBeWrittenLeavesTheOthersAsTheyWere) {
    const support::WorkFolder input;
    const support::WorkFolder output;
    const std::filesystem::path file = input.path() / "JOHN_q-velmora.txt";
    std::ofstream(file) << "header\n"
                           "1\tSound?\ta;b;c;d\t4\t1\tJohn\t3:16\tSigns\n"
                           "2\tOther?\ta;b;c;d\t4\t1\tJohn\t3:16\tWonders\n";
    // An earlier result for one of the two categories. The other has none, so both replacing and
    // creating a file are tested.
    std::ofstream(output.path() / "JOHN_signs.json") << "old";
    std::filesystem::create_directory(output.path() / "JOHN_categories.json");

    support::ChildProcess program({SARELUNE_IMPORT_PROGRAM, file, output.path()}, input.path() / "log");
    EXPECT_EQ(program.wait(), 1);
    EXPECT_THAT(program.log(), testing::HasSubstr("cannot write"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(output.path()))
        left.push_back(entry.path().filename());
    // Exactly the two entries from before: no file for the new category, and no half-written one
    // either.
    EXPECT_THAT(left, testing::UnorderedElementsAre("JOHN_signs.json", "JOHN_categories.json"));
    std::ifstream signs(output.path() / "JOHN_signs.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(signs), {}), "old");
}

}  // namespace
