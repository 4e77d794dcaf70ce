/*
 * Turns commands into requests to the game server. accessDB counts a command, filters it, looks up
 * its maker in commandTable and passes the Request to send, whose listener decodes the reply and
 * runs onReply or onFailure. Commands that follow from a reply come back through accessDB by
 * timer. V.lastParams and V.lastTimeAccessedDatabase serve the repeat guard, V.hasSentCommand
 * marks the first command, and processFlags.accountsDeleted lets late replies and timers fall away
 * once an account is deleted.
 */
#include "game/online/web.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/network.h"
#include "game/online/commands/commands.h"
#include "game/online/restore_overlay.h"
#include "game/state/zprint.h"
#include "protocol/request.h"

namespace game {
namespace {

struct TableEntry {
    Command command;
    std::string_view name;
    Request (*makeRequest)();
};

// Takes the enumerator, its text and its maker from one word, so the three cannot drift apart. A
// function in commands must therefore be spelled like its Command.
#define COMMAND(name) \
    TableEntry { Command::name, #name, commands::name }

constexpr std::array commandTable{
    COMMAND(getDB_id),
    COMMAND(createRecord),
    COMMAND(restoreDeviceRecord),
    COMMAND(createFirstFields),
    COMMAND(updateMainGameVariables),
    COMMAND(sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail),
    COMMAND(waitingForValidation),
    COMMAND(waitingForValidationOnceThenResendEmail),
    COMMAND(resendValidationEmailAfterInitialEmailsAlreadySent),
    COMMAND(findIDfromIOSplayerID),
    COMMAND(getBestFinishedAccuracy),
    COMMAND(setBestFinishedAccuracy),
    COMMAND(reportPage),
    COMMAND(getLocation),
    COMMAND(sendLocation),
    COMMAND(reportGoldForLivesTrade),
    COMMAND(reportSession),
    COMMAND(rankPlayersAndGetRange),
    COMMAND(getTopPlayerFromCronRank),
    COMMAND(addToFinishers),
    COMMAND(restoreGameFromOldFields),
    COMMAND(gift),
    COMMAND(clearGift),
    COMMAND(updateGvaluesEarnedOrPurchased),
    COMMAND(restoreEarnedAndPurchased),
    COMMAND(fixDeviceID),
    COMMAND(reportAdShown),
    COMMAND(deleteAccount),
    COMMAND(getDateFirstPlayed),
    COMMAND(reportBotSuspect),
    COMMAND(reportAttribution),
    COMMAND(reportAttributionToPlayersTable),
};

#undef COMMAND

// The command must be in the table: find would otherwise return the end, which may not be
// dereferenced. A new Command needs its entry above.
const TableEntry& entryOf(Command command) {
    return *std::ranges::find(commandTable, command, &TableEntry::command);
}

bool waitsForServerId(Command command) {
    return command == Command::sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail &&
           !G.hasServerId();
}

// A refused command is dropped, and neither handler hears of it, whereas one held by
// waitsForServerId is tried again.
bool isRefused(Command command) {
    switch (command) {
        case Command::getBestFinishedAccuracy:
        case Command::setBestFinishedAccuracy:
        case Command::rankPlayersAndGetRange: return !G.hasServerId();
        case Command::createRecord: return processFlags.query2alreadySent;
        // These two overwrite the copies that a restore reads.
        case Command::updateMainGameVariables:
        case Command::updateGvaluesEarnedOrPurchased:
            return processFlags.restoringGame || G.restorePending || G.score == 0;
        default: return false;
    }
}

void networkRequest(const std::string& url, ReplyListener listener) {
    constexpr double offlineFailureDelay = 70;
    if (hasNetworkConnection()) {
        httpGet(url, std::move(listener));
    } else {
        // Offline, the listener still hears of the failure by timer and not from within the
        // caller, as it would with a real request.
        after(offlineFailureDelay, [listener = std::move(listener)] { listener(std::nullopt); });
    }
}

// Only the command's name is logged: the URL and the reply hold the keys to the player's row.
void send(Command command, const Request& request) {
    zprint('D', "sending " + nameOf(command));
    const std::string& address =
        command == Command::getLocation ? V.returnIPandLocationAddress : V.accessDatabaseAddress;
    // The request is copied because the reply comes after send has returned. The accountsDeleted
    // value of the moment of sending is kept too, and a different one on arrival means that the
    // reply belongs to a deleted account.
    const auto hear = [command, request, account = processFlags.accountsDeleted](const auto& body) {
        if (account != processFlags.accountsDeleted) return;
        const Reply reply = protocol::decodeReply(body.value_or("")).value_or(Reply());
        zprint('D', nameOf(command) + (reply.success ? " was answered" : " failed"));
        const ReplyHandler& handler = reply.success ? request.onReply : request.onFailure;
        if (handler) handler(reply);
    };
    networkRequest(protocol::requestUrl(address, request.text, V.lengthCheckMultiplier), hear);
}

}  // namespace

void accessDB(ServerCommandRecord record) {
    constexpr double repeatGuardTime = 250;
    const Command command = record.command;
    // Counted before the filters, so the number also rises for repeats, refusals and each new try
    // of a waiting command.
    countCommandOnOverlay();
    if (processFlags.saveQuestions || processFlags.testAllQuestionsAutomatically) return;
    // The limit is inclusive: a request accepted at clock 1000 blocks its twin up to 1250. A
    // different command accepted in between replaces lastParams and so ends the block.
    const bool isRepeat = V.lastParams && V.lastParams->isSameRequestAs(record) &&
                          clockTime() <= V.lastTimeAccessedDatabase + repeatGuardTime;
    if (isRepeat) return;
    if (waitsForServerId(command)) {
        // Comes back through all the checks until the id exists. The repeat guard is not updated
        // yet, so it still remembers the previous request.
        followUp(350, [record] { accessDB(record); });
        return;
    }
    V.lastParams = record;
    V.lastTimeAccessedDatabase = clockTime();
    if (isRefused(command)) return;

    // Only the first command to get past the refusals looks into the outbox, as the flag is set
    // whether or not a report is found. If there is one, it goes in place of the command, which
    // this call then does not send.
    if (!std::exchange(V.hasSentCommand, true)) {
        if (const auto report = commands::finishersOutboxBefore(command)) {
            send(Command::addToFinishers, *report);
            return;
        }
    }
    send(command, entryOf(command).makeRequest());
}

void append(Columns& columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
}

std::string readPlayerRow(std::vector<std::string> columns) {
    return toSql(protocol::selectFrom("players", std::move(columns), protocol::playerRow(G.DB_id)));
}

std::string updatePlayerRow(Columns columns) {
    return toSql(protocol::update("players", std::move(columns), protocol::playerRow(G.DB_id)));
}

std::string insertRow(std::string table, Columns columns) {
    return toSql(protocol::insertInto(std::move(table), std::move(columns)));
}

std::optional<std::string> valueOf(std::string_view column, const Reply& reply) {
    return protocol::getDBfieldResponse(column, reply.rows);
}

bool hasColumn(const Reply& reply, std::string_view column) {
    constexpr std::size_t headerRow = 1;
    return protocol::getDBfieldResponse(column, reply.rows, headerRow).has_value();
}

// The header counts as a row: alone it gives size 1 and no record, while one record gives 2.
bool hasRecord(const Reply& reply) { return reply.rows && reply.rows->size() > 1; }

bool saysNoRow(const Reply& reply, std::string_view columnAskedFor) {
    if (!reply.rows || hasRecord(reply)) return false;
    return reply.rows->empty() || hasColumn(reply, columnAskedFor);
}

Timer followUp(double delay, Action action) {
    return after(delay, [action = std::move(action), account = processFlags.accountsDeleted] {
        if (account == processFlags.accountsDeleted) action();
    });
}

Timer followUp(Command command, double delay) {
    return followUp(delay, [command] { accessDB(command); });
}

// Success alone is not enough: a reply with an empty result ends the chain.
ReplyHandler whenConfirmedSend(Command next) {
    return [next](const Reply& reply) {
        if (reply.resultNonEmpty()) followUp(next);
    };
}

std::string nameOf(Command command) { return std::string(entryOf(command).name); }

std::vector<Command> allCommands() {
    std::vector<Command> all;
    for (const TableEntry& entry : commandTable) all.push_back(entry.command);
    return all;
}

}  // namespace game
