// Taking back the game that the server holds.
//
//     restore:     restoreDeviceRecord -> restoreEarnedAndPurchased             -> title
//                                      -> restoreGameFromOldFields (no copy)    -> title, or chooser
//     start over:  restoreEarnedAndPurchased                                    -> chooser
//
// Every path ends with the buttons alive and a screen up. Only one that is completed clears the pending mark,
// which keeps the server's copy from being overwritten.
#include "game/frame/current_module.h"
#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/systemsetup.h"
#include "game/online/commands/commands.h"
#include "game/online/restore_overlay.h"
#include "game/rules/restore_merge.h"
#include "game/state/zprint.h"

namespace game::commands {
namespace {

constexpr double nextScreenDelay = 500;

// A question that was left up would time out unseen, or be counted for the module that the restore makes
// current.
void removeEveryScreen() {
    for (const Group& screen : V.allScreenGroups()) screen.remove();
    V.introInProcess = false;
    hideIcons();
}

void leaveFor(Action screen) {
    V.G_pause.remove();
    removeEveryScreen();
    followUp(nextScreenDelay, std::move(screen));
}

void leaveAfterMerge(Action screen) {
    // The restored lives are today's: no daily refill comes on top.
    G.lastDayPlayed = todaysDayKey();
    saveGame();
    leaveFor(std::move(screen));
}

// A player who has a game to restore has accepted the terms before.
void beginRestoreRequest() {
    G.agreeToTerms = "yes";
    saveGame();
    removeEveryScreen();
    pauseGameForRestore();
}

void loadMergedModule() {
    makeSureFoodAndWineIsNowFoodAndDrink();
    V.DB_rankList.clear();
    V.lastDisplayedRanking.clear();
    loadJSONquestionFiles();
}

void completeRestore(double updateDelay) {
    zprint('D', "the restore is complete");
    G.restorePending.reset();
    saveGame();
    processFlags.restoringGame = false;
    unpauseGameForRestoreOrStartOver();
    followUp(Command::updateMainGameVariables, updateDelay);
}

void resetAndChooseModule() {
    resetGame();
    leaveAfterMerge(chooseQuestionsScreen);
}

void forgetRow() {
    G.restorePending.reset();
    G.DB_id = "0";
    saveGame();
    followUp(Command::getDB_id);
}

// The prompt comes again at the next launch, unless the row is gone.
void abandonRestore(bool rowIsGone) {
    zprint('D', "the restore has failed");
    processFlags.restoringGame = processFlags.startOver = false;
    unpauseGameForRestoreOrStartOver();
    if (rowIsGone) forgetRow();
}

// A reply without the row, or without the column that was asked for, is no answer.
Request readForRestore(std::vector<std::string> columns, const ReplyHandler& onRow,
                       bool titleIsComing = false) {
    const std::string column = columns.empty() ? "id" : columns.front();
    const auto onFailure = [column, titleIsComing](const Reply& reply) {
        abandonRestore(reply.success && saysNoRow(reply, column));
        if (!titleIsComing) leaveFor(titleScreen);
    };
    const auto onReply = [column, onRow, onFailure](const Reply& reply) {
        const bool hasRow = hasRecord(reply) && hasColumn(reply, column) &&
                            (column != "id" || valueOf("id", reply) == G.DB_id);
        hasRow ? onRow(reply) : onFailure(reply);
    };
    return {readPlayerRow(std::move(columns)), onReply, onFailure};
}

void L_gotWholeRecord(const Reply& reply) {
    const auto H = decodeRecord(valueOf("gValues", reply).value_or(""));
    if (!H || !H->level) {
        followUp(Command::restoreGameFromOldFields);
        return;
    }
    beSureToKeepHigherValuesAfterRestore(G, *H, V.reachedTitleScreen);
    G.notificationsAccepted = "no";
    restoreRegistration(G, valueOf("emailValidationCode", reply));
    loadMergedModule();
    leaveAfterMerge(titleScreen);
    followUp(Command::restoreEarnedAndPurchased);
}

std::optional<FoundRecord> earnedRecordIn(const Reply& reply) {
    return decodeRecord(valueOf("gValuesEarnedOrPurchased", reply).value_or(""));
}

void L_gotEarnedRecord(const Reply& reply) {
    if (const auto J = earnedRecordIn(reply)) {
        processFlags.startOver ? takeEarnedRecordToStartOver(G, *J) : mergeEarnedRecord(G, *J);
        loadMergedModule();
    } else {
        setUnsetGamerVariables();
    }
    if (processFlags.startOver) resetAndChooseModule();
    completeRestore(100);
}

void L_gotOldColumns(const Reply& reply) {
    getDeviceDetails();
    if (valueOf("deviceID", reply) == G.DB_id) processFlags.writeOverDeviceID = true;
    mergeOldColumns(G, *reply.rows, V.reachedTitleScreen);
    // It is sent ahead of the whole record, so it may be all that the row has of the game.
    if (const auto J = earnedRecordIn(reply)) mergeEarnedRecord(G, *J);
    loadMergedModule();

    const std::string rowScore = valueOf("score", reply).value_or("");
    const bool neitherHasPlayed = (rowScore.empty() || rowScore == "0") && G.score == 0;
    neitherHasPlayed ? resetAndChooseModule() : leaveAfterMerge(titleScreen);
    completeRestore(1);
}

}  // namespace

Request restoreDeviceRecord() {
    beginRestoreRequest();
    return readForRestore({"gValues", "emailValidationCode"}, L_gotWholeRecord);
}

Request restoreEarnedAndPurchased() {
    if (processFlags.startOver) removeEveryScreen();
    pauseGameForRestore();
    return readForRestore({"gValuesEarnedOrPurchased"}, L_gotEarnedRecord,
                          /*titleIsComing=*/!processFlags.startOver);
}

Request restoreGameFromOldFields() {
    beginRestoreRequest();
    return readForRestore(protocol::allColumns, L_gotOldColumns);
}

}  // namespace game::commands
