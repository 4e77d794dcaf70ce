/*
 * Checks that the debug log prints a record as indented JSON with a prefix on each line, answers
 * an array with one warning line, and stays silent while its flag is off.
 */
#include "game/state/zprint.h"

#include <gtest/gtest.h>

#include "game/state/json.h"
#include "game/state/process_flags.h"

namespace game {
namespace {

TEST(DebugLog, PrintsARecordLineByLineAndOnlyNamesAnythingElse) {
    processFlags.debugLog = true;
    testing::internal::CaptureStderr();
    printTable(Json{{"server", "localhost"}, {"badge", 2}});
    printTable(Json::array({1, 2}));
    processFlags.debugLog = false;
    printTable(Json{{"unseen", true}});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[l] {\n[l]     \"badge\": 2,\n[l]     \"server\": \"localhost\"\n[l] }\n"
              "[l] warning: not a record: array\n");
}

}  // namespace
}  // namespace game
