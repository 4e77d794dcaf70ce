/*
 * Issues the tokens that go out in validation mails and redeems them. requestValidation() marks
 * the player's row and, for a new and well-formed address, lets invite() check the limits and
 * record the mail; completeValidation() later finds that record by the token's hash, spends it and
 * marks the address as validated. Each runs several statements and opens no transaction, so the
 * caller has to hold one around the call.
 */
#include "server/email_validation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "server/mailer.h"

namespace server {
namespace {

std::int64_t hoursAgo(std::int64_t hours) { return std::time(nullptr) - hours * 3600; }

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Capitals reach the same mailbox, so they must not get round the limit.
std::string addressHash(const std::string& address) { return sha256(lowerCase(address)); }

// Nor must a tag: "ann+1@" and "ann+2@" are mail to "ann@".
std::string mailboxHash(const std::string& address) {
    // In "ann+1@" the tag is at 3 and the domain at 5, so "ann" and "@" are joined. Without a tag,
    // find() gives npos, which is no less than any position, and the address is hashed as it is.
    const std::size_t domain = address.rfind('@');
    const std::size_t tag = address.find('+');
    if (tag >= domain) return addressHash(address);
    return addressHash(address.substr(0, tag) + address.substr(domain));
}

// The column is pasted into the SQL, as a placeholder cannot stand for a name, so pass only fixed
// names. The key is bound.
bool isAtLimit(Connection& connection, std::string_view column, Parameters::value_type key) {
    const std::string sql = fmt::format("SELECT 1 FROM validation_mails WHERE {} = ? AND sentAt > ?", column);
    return std::ssize(connection.run(sql, {key, hoursAgo(24)}).rows) >= maxMailsPerDay;
}

std::optional<Invitation> invite(Connection& connection, PlayerId player, const std::string& address) {
    const std::string mailbox = mailboxHash(address);
    if (isAtLimit(connection, "playerId", player) || isAtLimit(connection, "mailboxHash", mailbox)) {
        return std::nullopt;
    }
    // This must not remove mails that isAtLimit() still counts: it looks back 24 hours, so the
    // lifetime of 48 may not fall below that.
    connection.run("DELETE FROM validation_mails WHERE sentAt < ?", {hoursAgo(linkLifetimeHours)});

    Invitation invitation{address, newToken()};
    connection.run(
        "INSERT INTO validation_mails (tokenHash, playerId, addressHash, mailboxHash, sentAt) "
        "VALUES (?, ?, ?, ?, ?)",
        {sha256(invitation.token), player, addressHash(address), mailbox, hoursAgo(0)});
    return invitation;
}

}  // namespace

std::optional<Invitation> requestValidation(Connection& connection, PlayerId player) {
    const protocol::Rows found =
        connection.run("SELECT email, validatedEmail FROM players WHERE id = ?", {player}).rows;
    if (found.empty()) return std::nullopt;

    const std::string address = found[0][0].value_or("");
    // A NULL validatedEmail equals no text, not even an empty one.
    const bool isValidated = address == found[0][1];
    connection.run("UPDATE players SET emailValidationCode = ? WHERE id = ?",
                   {isValidated ? "" : "1", player});
    if (isValidated || !isMailAddress(address)) return std::nullopt;
    return invite(connection, player, address);
}

bool completeValidation(Connection& connection, std::string_view token) {
    const Result mail = connection.run(
        "SELECT playerId, addressHash, email FROM validation_mails JOIN players ON id = playerId "
        "WHERE tokenHash = ? AND used = 0 AND sentAt >= ?",
        {sha256(token), hoursAgo(linkLifetimeHours)});
    if (mail.rows.empty()) return false;

    const PlayerId player = toPlayerId(mail.rows[0][0].value());
    const std::string address = mail.rows[0][2].value_or("");
    // Compared in lower case, so a change of capitals alone does not spoil the link.
    if (addressHash(address) != mail.rows[0][1]) return false;

    // Both updates test again what was read above, in case another writer has changed it since.
    const Result spent =
        connection.run("UPDATE validation_mails SET used = 1 WHERE playerId = ? AND used = 0", {player});
    // The player's other unused mails are spent along with this one, so their links stop working
    // too.
    if (spent.matched == 0) return false;
    const Result validated = connection.run(
        "UPDATE players SET emailValidationCode = '', validatedEmail = email WHERE id = ? AND email = ?",
        {player, address});
    return validated.matched > 0;
}

// NULL matches no id, so the join in completeValidation() no longer finds these rows, while
// isAtLimit() still counts them by mailboxHash.
void forgetValidations(Connection& connection, PlayerId player) {
    connection.run("UPDATE validation_mails SET playerId = NULL WHERE playerId = ?", {player});
}

}  // namespace server
