// The work that the game can ask of its server. The numbers are fixed; the gaps are commands that no longer
// exist.
#pragma once

#include <memory>

namespace game {

enum class Command {
    getDB_id = 1,
    createRecord = 2,
    restoreDeviceRecord = 3,
    createFirstFields = 4,
    updateMainGameVariables = 6,
    sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail = 7,
    waitingForValidation = 9,
    waitingForValidationOnceThenResendEmail = 10,
    resendValidationEmailAfterInitialEmailsAlreadySent = 11,
    findIDfromIOSplayerID = 16,
    getBestFinishedAccuracy = 19,
    setBestFinishedAccuracy = 20,
    reportPage = 21,
    getLocation = 22,
    sendLocation = 23,
    reportGoldForLivesTrade = 24,
    reportSession = 25,
    rankPlayersAndGetRange = 27,
    getTopPlayerFromCronRank = 28,
    addToFinishers = 29,
    restoreGameFromOldFields = 31,
    gift = 32,
    clearGift = 33,
    updateGvaluesEarnedOrPurchased = 35,
    restoreEarnedAndPurchased = 36,
    fixDeviceID = 37,
    reportAdShown = 38,
    deleteAccount = 39,
    getDateFirstPlayed = 40,
    reportBotSuspect = 41,
    reportAttribution = 42,
    reportAttributionToPlayersTable = 43,
};

// One request for a command. Each one made is another, even for the same command; only a copy of it is the
// same request, as when a request that waits is handed on again.
struct ServerCommandRecord {
    ServerCommandRecord(Command command) : command(command) {}  // NOLINT(google-explicit-constructor)

    bool isSameRequestAs(const ServerCommandRecord& other) const { return identity_ == other.identity_; }

    Command command;

private:
    std::shared_ptr<const char> identity_ = std::make_shared<const char>();
};

}  // namespace game
