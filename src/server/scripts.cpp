/*
 * Answers the requests of the game and the links in validation mails. A game request must pass the
 * checksum before its text is used; then it either asks for the caller's location or holds a
 * statement, which is parsed, admitted and carried out as one of a fixed set of actions. Changes
 * that belong together run inside one database write, while refusals and mails wait until that
 * write is over. Results and refusals alike go back as an encoded reply, but a validation link
 * gets plain text.
 */
#include "server/scripts.h"

#include <fmt/core.h>

#include "protocol/request.h"
#include "server/allowed_statements.h"
#include "server/log.h"
#include "server/players.h"
#include "server/refusal.h"
#include "server/statement_parser.h"

namespace server {
namespace {

using protocol::Reply;
using protocol::Rows;
using protocol::Statement;

// The game reads nothing in it, but goes on only after a result that is not empty.
Rows confirmation() { return {protocol::Row{"done"}}; }

// Counts down from the last module and stops at 1 without comparing that table, so the result is
// always a valid module number. It relies on admit() having let through ranking tables only.
int moduleOf(const Statement& ranking) {
    int module = protocol::moduleCount;
    while (module > 1 && protocol::rankingTable(module) != ranking.table) --module;
    return module;
}

// A player without a rank has an empty window, so the reply is then this header row alone.
Rows withRankingHeader(Rows rows) {
    rows.emplace(rows.begin(), protocol::rankingColumns.begin(), protocol::rankingColumns.end());
    return rows;
}

// Call it inside a write, so that the row and its copies in the standings change together. When no
// row matched, the standings are left alone.
void updateRowAndStandings(Connection& connection, const Statement& statement) {
    if (updatePlayer(connection, statement))
        copyToStandings(connection, playerOf(statement), statement.assignments);
}

// Nothing that a player typed goes into the text, or the mail could carry a stranger's message.
Mail validationMail(const Scripts::Sender& sender, const Invitation& invitation) {
    // The text puts nothing between the address and "token=", so scriptAddress() has to end with
    // the separator itself.
    return {.from = sender.address,
            .to = invitation.address,
            .subject = "Please validate your email address for Sarelune",
            .body = fmt::format(
                "Welcome to Sarelune!\r\n\r\n"
                "Please follow this link to validate your email address:\r\n\r\n"
                "{}token={}\r\n\r\n"
                "It works once, within {} hours. If you did not ask for it, ignore this mail.\r\n",
                protocol::scriptAddress(sender.linkHost, validateEmailPath), invitation.token,
                linkLifetimeHours)};
}

}  // namespace

// Constructing rankings_ starts its background thread, which soon queries the database, so the
// database must be ready by now and must outlive this object.
Scripts::Scripts(Settings settings, Database& database, const Locator& locator, Mailer& mailer, Sender sender,
                 int newRowsPerHour)
    : settings_(std::move(settings)),
      database_(database),
      locator_(locator),
      mailer_(mailer),
      sender_(std::move(sender)),
      newRowsPerHour_(newRowsPerHour),
      rankings_(database) {}

Response Scripts::answer(const Request& request) {
    if (request.path == validateEmailPath) return followValidationLink(request.parameter("token"));
    if (request.path != protocol::accessDatabasePath && request.path != protocol::returnIPandLocationPath) {
        return {.status = 404, .body = "There is nothing at this address.\n"};
    }

    // The reply is assigned only when runScript() returns, so after an exception it holds nothing
    // but the error. A refusal's text goes to the caller as it is; the details of a database error
    // go to the log alone.
    Reply reply;
    try {
        reply = runScript(request);
    } catch (const Refusal& refusal) {
        reply.error = refusal.what();
    } catch (const DatabaseError& error) {
        logProblem(error.what());
        reply.error = "the database is not available";
    }
    return {.contentType = "application/json", .body = protocol::encodeReply(reply)};
}

Reply Scripts::runScript(const Request& request) {
    const std::string_view text = request.parameter("q");
    // Tested before the path is looked at, so location requests need a matching checksum too.
    if (request.parameter("checksum") != protocol::lengthCheck(text, settings_.lengthCheckMultiplier)) {
        throw Refusal(std::string(protocol::invalidChecksum));
    }
    if (request.path == protocol::returnIPandLocationPath) {
        if (text != settings_.locationAccessMarker) throw Refusal("this is not the location access marker");
        // The location is that of the address the request came from; nothing in its text can
        // choose another.
        return {.success = true, .location = locator_.locate(request.callerAddress)};
    }

    const std::optional<Statement> statement = parseStatement(text);
    if (!statement) throw Refusal("the statement is malformed");
    return {.success = true, .rows = carryOut(*statement, request.callerAddress)};
}

Rows Scripts::carryOut(const Statement& statement, const std::string& callerAddress) {
    const auto write = [&](auto change) {
        // The result of the change is dropped here, so an update that matched no row is still
        // answered with the confirmation.
        database_.write([&](Connection& connection) { change(connection, statement); });
    };
    // A write may share its transaction with others, so a refusal waits until it is over.
    const auto writeUnlessRefused = [&](auto change, const char* refusal) {
        bool isDone = false;
        database_.write([&](Connection& connection) { isDone = change(connection); });
        if (!isDone) throw Refusal(refusal);
    };
    // Stands as the answer of every write that does not replace it. Reading a player overwrites
    // it, and the ranking cases return rows of their own.
    Rows rows = confirmation();
    switch (admit(statement)) {
        case Action::readPlayer:
            database_.read([&](Connection& connection) { rows = readPlayer(connection, statement); });
            break;
        case Action::readTopRank: return withRankingHeader(rankings_.top(moduleOf(statement)));
        case Action::readRankWindow:
            return withRankingHeader(rankings_.window(moduleOf(statement), playerOf(statement)));
        case Action::createPlayer:
            // The key is worked out while the lambda is being made, before the write begins.
            writeUnlessRefused(
                [&, key = addressKey(callerAddress)](Connection& connection) {
                    return createPlayer(connection, statement, key, newRowsPerHour_);
                },
                "this address has made enough new rows for an hour");
            break;
        case Action::updatePlayer: write(updateRowAndStandings); break;
        case Action::addReport:
            writeUnlessRefused(
                [&](Connection& connection) { return addReport(connection, statement); },
                "this report is not taken: the device has no row, or enough reports for a day");
            break;
        case Action::updateWholeRecord: updateWholeRecord(statement); break;
        case Action::resendValidation: updateAndValidate(statement); break;
        // Only a registration by email needs a mail with a link; for the other kinds the row and
        // its standings are updated and nothing is sent.
        case Action::registerPlayer:
            writtenTo(statement, "auth_type") == "email" ? updateAndValidate(statement)
                                                         : write(updateRowAndStandings);
            break;
        case Action::deletePlayer:
            // Without a matching row the result is left empty, which the game does not take for a
            // success.
            if (!deleteAccount(statement)) rows.clear();
            break;
    }
    return rows;
}

// The row is updated first because storeStandings() copies the names and score out of it. The new
// list replaces the old one: a record whose "registration" is not 1 yields no standings, and so
// takes the player out of every ranking.
void Scripts::updateWholeRecord(const Statement& statement) {
    // Worked out before the write, so that a writing thread need not decode the record.
    const std::vector<Standing> standings = standingsOf(writtenTo(statement, "gValues"));
    database_.write([&](Connection& connection) {
        if (updatePlayer(connection, statement)) storeStandings(connection, playerOf(statement), standings);
    });
}

// The invitation is made in the same write as the update, but mailed only after it, so that
// sending does not hold up the database. No invitation means no mail.
void Scripts::updateAndValidate(const Statement& statement) {
    std::optional<Invitation> invitation;
    database_.write([&](Connection& connection) {
        updateRowAndStandings(connection, statement);
        invitation = requestValidation(connection, playerOf(statement));
    });
    if (invitation) mailer_.send(validationMail(sender_, *invitation));
}

// All three removals share one write. An empty list makes storeStandings() delete the player's
// standings and add none; it finds them by id in their own table, so the player's row may be gone
// already.
bool Scripts::deleteAccount(const Statement& statement) {
    bool deleted = false;
    database_.write([&](Connection& connection) {
        deleted = deletePlayer(connection, statement);
        if (!deleted) return;
        storeStandings(connection, playerOf(statement), {});
        forgetValidations(connection, playerOf(statement));
    });
    return deleted;
}

// Every token that completeValidation() turns down gets the same 410 answer, whatever the reason.
Response Scripts::followValidationLink(std::string_view token) {
    bool validated = false;
    database_.write([&](Connection& connection) { validated = completeValidation(connection, token); });
    if (!validated) return {.status = 410, .body = "This link has expired or has been used already.\n"};
    return {.body = "Thank you! Your email address is validated. You can go back to the game.\n"};
}

}  // namespace server
