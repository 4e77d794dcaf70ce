// The one-row reports, which tell the publisher how the game is played.
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"

namespace game::commands {
namespace {

// Builds requests that each hold one SQL statement: an insert into a report table, or an update of
// a player's row. The two install reports share insertInstallReport, which puts the caller's own
// findings between the session columns and the attribution column. Two requests also carry a reply
// handler that leads to a further command, so that command waits for the reply to the insert.
Columns sessionColumns() {
    return {{"serverDateOfSession", currentDate()},
            {"serverTimeOfSession", currentTime()},
            {"gameVersion", literal(G.gameVersion)},
            {"devicePlatform", literal(G.platform)},
            {"iOSplayerID", literal(G.iOSplayerID)}};
}

protocol::Assignment attributionColumn() { return {"appsflyer", literal(encodeAttributionEvents(A))}; }

// Who installed the game, and where the install came from.
std::string insertInstallReport(std::string table, const Columns& findings = {}) {
    Columns columns{
        {"DB_id", literal(G.DB_id)}, {"deviceID", literal(G.deviceID)}, {"IDFA", literal(G.IDFA)}};
    append(columns, sessionColumns());
    append(columns, findings);
    columns.push_back(attributionColumn());
    return insertRow(std::move(table), columns);
}

}  // namespace

Request reportPage() {
    return {toSql(protocol::update("players", {{"page", literal(G.page)}}, {"deviceID", G.deviceID}))};
}

Request reportGoldForLivesTrade() {
    return {insertRow("lives_for_gold", {{"deviceID", literal(G.deviceID)},
                                         {"lives", literal(V.numberOfLivesReceivedForTradingGold)},
                                         {"gold", literal(V.numberOfGoldTradedForLives)},
                                         {"dateTraded", currentDate()}})};
}

Request reportSession() {
    Columns columns{{"deviceID", literal(G.deviceID)}};
    append(columns, sessionColumns());
    return {insertRow("sessions", columns)};
}

// The assignment is an increment and not a value, so no local count is read or sent.
Request reportAdShown() { return {updatePlayerRow({{"adsShown", protocol::increment()}})}; }

Request reportBotSuspect() {
    const auto onReply = [](const Reply& reply) {
        // The follow-up needs both a non-empty result and a server id already held. If either is
        // lacking, the insert is all that happens.
        if (reply.resultNonEmpty() && G.hasServerId()) followUp(Command::updateGvaluesEarnedOrPurchased);
    };
    return {insertInstallReport("bot_suspects",
                                {{"botCount", literal(G.botCount)}, {"botScreen", literal(G.botScreen)}}),
            onReply};
}

Request reportAttribution() {
    return {insertInstallReport("attribution"), whenConfirmedSend(Command::reportAttributionToPlayersTable)};
}

// Uses the same column as the install reports, so the player's row and the report table get the
// attribution events in one encoding.
Request reportAttributionToPlayersTable() { return {updatePlayerRow({attributionColumn()})}; }

}  // namespace game::commands
