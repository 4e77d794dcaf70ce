// Bringing the server's copy of a player's progress into the saved record. The record is never replaced: each
// merge takes field by field, lowers nothing that was earned on the device, and ends with the current
// module's slot copied into the mirror. The caller saves, and loads that module's questions.
#pragma once

#include <optional>
#include <string>

#include "game/state/savedgame.h"
#include "protocol/reply.h"

namespace game {

// From the whole-record copy H. One without a score changes nothing.
void beSureToKeepHigherValuesAfterRestore(SavedRecord& record, const FoundRecord& H, bool reachedTitleScreen);

// From the earned record J.
void mergeEarnedRecord(SavedRecord& record, const FoundRecord& J);
// The same for a player who starts over: the server's account, certificates and best values stand in place of
// the device's. The caller then resets every module.
void takeEarnedRecordToStartOver(SavedRecord& record, const FoundRecord& J);

// From the separate columns of the player's row, which know only the main module.
void mergeOldColumns(SavedRecord& record, const protocol::Rows& row, bool reachedTitleScreen);

// An account with a sign-in provider counts as connected, and so does one whose address has been validated.
void restoreRegistration(SavedRecord& record, const std::optional<std::string>& emailValidationCode);

}  // namespace game
