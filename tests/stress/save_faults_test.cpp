// The record is replaced, never rewritten in place: whichever step of a save fails, or wherever the process
// dies, game.json holds the whole of what was there before or the whole of what was saved.
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "stress/player.h"

namespace game {
namespace {

using engine::WriteStep;

constexpr std::array<const char*, 5> stepNames = {"open", "write", "sync", "close", "rename"};

std::string attributionText() { return R"({"appsflyerData":)" + encodeAttributionEvents(A) + "}"; }

class SaveFaults : public Player, public testing::WithParamInterface<WriteStep> {
protected:
    SaveFaults() {
        options.writeFault = [this](WriteStep step, const std::string& file) { return faultAt(step, file); };
    }

    // The file's name, and what it must hold after the save that is under way.
    struct Save {
        std::string file;
        std::optional<std::string> before, saved;
        bool fails = false;
    };

    bool faultAt(WriteStep step, const std::string& file) {
        if (file != "game.json" && file != "attrib.json") return false;
        if (step == WriteStep::open) {
            requireSaveEnded();
            underWay =
                Save{file, readDocument(file), file == "game.json" ? encodeRecord(G) : attributionText(),
                     failing && dice() % 2 == 0};
            ++saves;
            failed += underWay->fails ? 1 : 0;
        }
        if (step == crashAt) _exit(0);
        return underWay && underWay->fails && step == GetParam();
    }

    void requireSaveEnded() {
        if (!underWay) return;
        const auto now = readDocument(underWay->file);
        EXPECT_EQ(now, underWay->fails ? underWay->before : underWay->saved)
            << underWay->file << " after save " << saves << ", which was to "
            << (underWay->fails ? "fail" : "succeed") << " (SARELUNE_STRESS_SEED=" << seed << ")";
        underWay.reset();
    }

    // Only the two files, and the damaged record that a start may keep.
    std::vector<std::string> strayFiles() const {
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::directory_iterator(options.game.documents)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("game.json.") || name.starts_with("attrib.json.")) stray.push_back(name);
        }
        std::erase(stray, "game.json.damaged");
        return stray;
    }

    // The process dies at that step of one save, in a copy of it, so that this one can look afterwards.
    void dieWhileSaving(WriteStep step) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            crashAt = step;
            G.score += 1;
            saveGame();
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy saved to the end";
    }

    bool failing = true;
    std::optional<WriteStep> crashAt;
    std::optional<Save> underWay;
    int saves = 0, failed = 0;
};

TEST_P(SaveFaults, EachFailedOrInterruptedStepLeavesTheWholeOldRecord) {
    const int stepCount = stress::scaled(60);
    launch();
    while (steps < stepCount && !HasFailure()) step();
    failing = false;
    if (!HasFailure()) settle();
    requireSaveEnded();
    EXPECT_GT(failed, 2) << saves << " saves";
    EXPECT_THAT(strayFiles(), testing::IsEmpty());

    const auto before = readDocument("game.json");
    ASSERT_TRUE(before);
    dieWhileSaving(GetParam());
    EXPECT_EQ(readDocument("game.json"), before)
        << "after dying at " << stepNames[static_cast<int>(GetParam())];

    // The next start loads the record as it was.
    const int score = decodeRecord(*before)->score.value_or(-1);
    quit();
    launch();
    EXPECT_EQ(G.score, score);
    std::printf("%d saves, %d of them failed at %s\n", saves, failed,
                stepNames[static_cast<int>(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveFaults,
                         testing::Values(WriteStep::open, WriteStep::write, WriteStep::sync, WriteStep::close,
                                         WriteStep::rename),
                         [](const auto& step) {
                             return std::string(stepNames[static_cast<int>(step.param)]);
                         });

}  // namespace
}  // namespace game
