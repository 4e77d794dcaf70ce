// Every server command, by topic, each under its name in Command. A function here is called at the moment its
// command is sent: it does what goes with the sending, and gives the statement and what to do with the reply.
#pragma once

#include <optional>

#include "game/online/web.h"

namespace game::commands {

// player_row.cpp
Request getDB_id();
Request findIDfromIOSplayerID();
Request createRecord();
Request createFirstFields();
Request getDateFirstPlayed();
Request deleteAccount();

// record_sync.cpp
Request updateMainGameVariables();
Request updateGvaluesEarnedOrPurchased();

// email_validation.cpp
Request sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail();
Request waitingForValidation();
Request waitingForValidationOnceThenResendEmail();
Request resendValidationEmailAfterInitialEmailsAlreadySent();

// restore.cpp
Request restoreDeviceRecord();
Request restoreEarnedAndPurchased();
Request restoreGameFromOldFields();

// rankings.cpp
Request getTopPlayerFromCronRank();
Request rankPlayersAndGetRange();
Request fixDeviceID();

// location.cpp
Request getLocation();
Request sendLocation();

// finishers.cpp
Request addToFinishers();
Request getBestFinishedAccuracy();
Request setBestFinishedAccuracy();
// For the first command of a start: a finishers report that was never confirmed goes in its place, and the
// command follows afterwards.
std::optional<Request> finishersOutboxBefore(Command displaced);

// gift.cpp
Request gift();
Request clearGift();

// reports.cpp
Request reportPage();
Request reportGoldForLivesTrade();
Request reportSession();
Request reportAdShown();
Request reportBotSuspect();
Request reportAttribution();
Request reportAttributionToPlayersTable();

}  // namespace game::commands
