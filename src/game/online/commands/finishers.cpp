// Telling the server of a finished module. The report waits in the saved record until it is confirmed, and
// goes out again ahead of the first command of every later start.
#include <utility>

#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/state/text.h"

namespace game::commands {
namespace {

void releaseDisplacedCommand() {
    const auto displaced = std::exchange(G.doTheseParamsAfterFinishedData, std::nullopt);
    if (!displaced) return;
    for (const Command command : allCommands()) {
        if (nameOf(command) == displaced->command) followUp(command, 100);
    }
}

// The displaced command follows a failure too: it may be the one that the player is waiting for.
Request sendStoredReport() {
    saveGame();
    const auto onEnd = [report = G.sentDBfinishedData](const Reply& reply) {
        const bool isConfirmed = reply.success && reply.resultNonEmpty();
        if (isConfirmed && G.sentDBfinishedData == report) G.sentDBfinishedData.reset();
        releaseDisplacedCommand();
        saveGame();
    };
    return {G.sentDBfinishedData.value_or(""), onEnd, onEnd};
}

}  // namespace

Request addToFinishers() {
    Columns columns{{"deviceID", literal(G.deviceID)},
                    {"dateFinished", currentDate()},
                    {"friendsInvited", literal(G.friendsInvited)},
                    {"cityAndState", literal(G.cityAndState)},
                    {"IPcountry", literal(G.ipCountry)},
                    {"score", literal(G.score)},
                    {"level", literal(G.level)},
                    {"lives", literal(G.lives)},
                    {"goldCoins", literal(G.goldCoins)},
                    {"coinsEarned", literal(G.coinsEarned)},
                    {"accuracy", literal(G.accuracy)},
                    {"bestFinishedAccuracy", literal(G.bestFinishedAccuracy)}};
    append(columns, accountColumns());
    append(columns, deviceColumns());
    G.sentDBfinishedData = insertRow("finishers", columns);
    return sendStoredReport();
}

std::optional<Request> finishersOutboxBefore(Command displaced) {
    // What an earlier start left waiting is no longer wanted.
    G.doTheseParamsAfterFinishedData.reset();
    if (displaced == Command::addToFinishers || G.sentDBfinishedData.value_or("").empty())
        return std::nullopt;
    G.doTheseParamsAfterFinishedData = StoredCommand{nameOf(displaced)};
    return sendStoredReport();
}

Request getBestFinishedAccuracy() {
    const auto onReply = [](const Reply& reply) {
        const auto best = toNumber(valueOf("bestFinishedAccuracy", reply).value_or(""));
        if (best && *best < G.bestFinishedAccuracy) followUp(Command::setBestFinishedAccuracy);
    };
    return {readPlayerRow({"bestFinishedAccuracy"}), onReply};
}

Request setBestFinishedAccuracy() {
    return {updatePlayerRow({{"bestFinishedAccuracy", literal(G.bestFinishedAccuracy)},
                             {"bestFinishedScore", literal(G.bestFinishedScore)}}),
            whenConfirmedSend(Command::updateMainGameVariables)};
}

}  // namespace game::commands
