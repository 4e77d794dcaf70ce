// The life of the player's row on the server: finding it, creating it, and deleting it.
//
//     getDB_id -> (findIDfromIOSplayerID) -> a row: the restore prompt
//                                         -> none: createRecord -> getDB_id -> createFirstFields -> ...
#include <utility>

#include "game/frame/alerts.h"
#include "game/frame/startup.h"
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/online/restore_prompt.h"
#include "game/rules/player_identity.h"
#include "game/state/text.h"

namespace game {

void findServerRowAtStart() {
    if (G.hasServerId()) {
        if (G.restorePending) offerRestoreOnce();
    } else if (!G.inSimulator() && !std::exchange(processFlags.triedToGetDB_id, true)) {
        followUp(Command::getDB_id);
    }
}

namespace commands {
namespace {

bool isServerId(const std::string& text) {
    constexpr std::size_t mostDigits = 20;
    return isDigits(text) && text.size() <= mostDigits && text != "0";
}

void adoptRow(const std::string& id) {
    G.DB_id = id;
    // Saved together with the id, so that no later launch can overwrite a copy that was never offered back.
    G.restorePending = V.noDBrecordYet ? std::nullopt : std::optional(1);
    saveGame();
    if (V.noDBrecordYet) {
        followUp(Command::createFirstFields);
    } else {
        offerRestoreOnce();
    }
}

// A row that this start creates has no Game Center id yet, so one found by that id holds an earlier game.
void adoptRowOfAnotherDevice(const std::string& id) {
    V.noDBrecordYet = false;
    adoptRow(id);
}

void createRow() {
    V.noDBrecordYet = true;
    followUp(Command::createRecord);
}

// The same player may have a row from another device.
void awaitGameCenter(int checksLeft) {
    if (G.hasServerId()) return;
    if (isGameCenterId(G.iOSplayerID)) {
        followUp(Command::findIDfromIOSplayerID);
    } else if (V.gameCenterSignedIn || checksLeft == 1) {
        createRow();
    } else {
        followUp(1000, [checksLeft] { awaitGameCenter(checksLeft - 1); });
    }
}

Request findRow(protocol::Condition key, void (*withRow)(const std::string& id),
                void (*withoutRow)(const Reply&)) {
    const auto onReply = [withRow, withoutRow](const Reply& reply) {
        // The start and the consent may both have asked.
        if (G.hasServerId()) return;
        const std::string id = valueOf("id", reply).value_or("");
        isServerId(id) ? withRow(id) : withoutRow(reply);
    };
    return {toSql(protocol::selectFrom("players", {"id", "email"}, std::move(key))), onReply};
}

// In one step, so that no save in between can bring the old record back.
void restartWithNewRecord() {
    ++processFlags.accountsDeleted;
    processFlags.query2alreadySent = false;
    processFlags.restoringGame = processFlags.startOver = false;
    removeSavedGame();
    startGame();
}

void showDeletionFailed(const Reply& /*reply*/) {
    showNotice("Deletion failed", "The game server cannot be reached.", "OK");
}

}  // namespace

Request getDB_id() {
    return findRow({"deviceID", G.deviceID}, adoptRow, [](const Reply& reply) {
        if (reply.resultPresent() && !saysNoRow(reply, "id")) return;
        constexpr int mostChecks = 15;
        G.onIos() ? awaitGameCenter(mostChecks) : createRow();
    });
}

Request findIDfromIOSplayerID() {
    return findRow({"iOSplayerID", G.iOSplayerID}, adoptRowOfAnotherDevice, [](const Reply& reply) {
        if (saysNoRow(reply, "id")) createRow();
    });
}

Request createRecord() {
    processFlags.query2alreadySent = true;
    const auto onReply = [](const Reply& reply) {
        if (!reply.resultPresent()) return;
        processFlags.triedToGetDB_id = true;
        followUp(Command::getDB_id);
    };
    // Only a refusal that carries a result says for certain that no row was made.
    const auto onFailure = [](const Reply& reply) {
        if (!reply.resultPresent()) return;
        processFlags.query2alreadySent = false;
        followUp(Command::createRecord);
    };
    return {insertRow("players", {{"deviceID", literal(G.deviceID)},
                                  {"emailValidationCode", constant(0)},
                                  {"gameName", literal(V.appName)},
                                  {"dateFirstPlayed", currentDate()},
                                  {"gameVersion", literal(G.gameVersion)}}),
            onReply, onFailure};
}

Request createFirstFields() {
    Columns columns{{"gameName", literal(V.appName)}};
    append(columns, firstPlayedColumns());
    append(columns, lastPlayedColumns());
    append(columns, deviceColumns());
    append(columns, {{"emailValidationCode", constant(0)},
                     {"businessModel", literal(G.businessModel)},
                     {"store", literal(G.store)}});
    const auto onReply = [](const Reply& reply) {
        if (!reply.resultNonEmpty()) return;
        game::reportPage(page::recordCreated);
        getIPandCountry();
        if (!firstPlayedDateIsKnown()) followUp(Command::getDateFirstPlayed);
    };
    return {updatePlayerRow(columns), onReply};
}

Request getDateFirstPlayed() {
    const auto onReply = [](const Reply& reply) {
        if (!reply.resultNonEmpty()) return;
        learnFirstPlayedDate(reply);
        if (V.noDBrecordYet) followUp(Command::updateGvaluesEarnedOrPurchased);
    };
    return {readPlayerRow({"dateFirstPlayed"}), onReply};
}

Request deleteAccount() {
    const auto onReply = [](const Reply& reply) {
        if (reply.resultNonEmpty()) {
            followUp(1, restartWithNewRecord);
        } else {
            showDeletionFailed(reply);
        }
    };
    return {toSql(protocol::deleteFrom("players",
                                       {{"iOSplayerID", G.iOSplayerID}, protocol::playerRow(G.DB_id)})),
            onReply, showDeletionFailed};
}

}  // namespace commands
}  // namespace game
