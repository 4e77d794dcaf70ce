// Every command that the game sends, answered with damaged copies of what the server answers, and with
// replies that are well formed but say what the server never would.
#include "game/frame/online.h"
#include "game/state/process_flags.h"
#include "stress/player.h"

namespace game {
namespace {

// Each command alone, but for the three of a restore, which the game sends only in turn and only once the
// restore prompt has been answered: these go as that prompt sends them.
constexpr std::array commands = {Command::getDB_id,
                                 Command::createRecord,
                                 Command::createFirstFields,
                                 Command::updateMainGameVariables,
                                 Command::sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail,
                                 Command::waitingForValidation,
                                 Command::waitingForValidationOnceThenResendEmail,
                                 Command::resendValidationEmailAfterInitialEmailsAlreadySent,
                                 Command::findIDfromIOSplayerID,
                                 Command::getBestFinishedAccuracy,
                                 Command::setBestFinishedAccuracy,
                                 Command::reportPage,
                                 Command::getLocation,
                                 Command::sendLocation,
                                 Command::reportGoldForLivesTrade,
                                 Command::reportSession,
                                 Command::rankPlayersAndGetRange,
                                 Command::getTopPlayerFromCronRank,
                                 Command::addToFinishers,
                                 Command::gift,
                                 Command::clearGift,
                                 Command::updateGvaluesEarnedOrPurchased,
                                 Command::fixDeviceID,
                                 Command::reportAdShown,
                                 Command::deleteAccount,
                                 Command::getDateFirstPlayed,
                                 Command::reportBotSuspect,
                                 Command::reportAttribution,
                                 Command::reportAttributionToPlayersTable,
                                 Command::restoreDeviceRecord,
                                 Command::restoreEarnedAndPurchased};

void send(Command command) {
    if (command == Command::restoreDeviceRecord) processFlags.restoringGame = true;
    // To start over; a restore sends it by itself after the whole record.
    if (command == Command::restoreEarnedAndPurchased) processFlags.startOver = true;
    accessDB(command);
}

class ServerReplyFuzz : public Player, public testing::WithParamInterface<const char*> {};

TEST_P(ServerReplyFuzz, NoDamagedReplyHarmsTheRecordOrLeavesTheGameStuck) {
    options.game.device = GetParam();
    startAs(Start::advanced);
    wait(5000);
    const int rounds = stress::scaled(4);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        chaos->garblesEverything = true;
        for (const Command command : commands) {
            if (std::getenv("SARELUNE_STRESS_TRACE")) std::printf("command %d\n", static_cast<int>(command));
            send(command);
            // Now and then a touch, so that the replies find other screens up.
            if (dice() % 3 == 0) step();
            wait(static_cast<double>(dice() % 400));
            requireSoundRecords();
            if (HasFailure()) break;
        }
        chaos->garblesEverything = false;
        if (!HasFailure()) settle();
    }
    std::printf("%d requests, %d of them garbled\n", chaos->requests, chaos->garbled);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, ServerReplyFuzz, testing::Values("simulator", "ios", "android"),
                         [](const auto& device) { return std::string(device.param); });

}  // namespace
}  // namespace game
