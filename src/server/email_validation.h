// Validation of a player's e-mail address. `emailValidationCode` is "1" while a validation is awaited and
// becomes empty when the player follows the link in the mail. The link's token is stored only as a hash,
// works once and expires. Anyone can ask for a mail to any address, so their number is limited.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/secrets.h"
#include "server/storage/connection.h"

namespace server {

inline constexpr std::string_view validateEmailPath = "/access_velmora/validateEmail.php";
inline constexpr int linkLifetimeHours = 48;
// For each row, and for each mailbox: an address in any case and with any "+tag".
inline constexpr int maxMailsPerDay = 5;

// A mail to send once the transaction is committed.
struct Invitation {
    std::string address;
    std::string token;
};

// Marks the row's address as awaiting validation, unless it is the one validated before. No invitation
// then, nor for a text that is no address, nor beyond the limits.
std::optional<Invitation> requestValidation(Connection& connection, PlayerId player);

// False when the token is unknown, used or expired, or the player has since changed the address.
bool completeValidation(Connection& connection, std::string_view token);

// For a deleted player. The mails still count against their addresses, but lead to nobody.
void forgetValidations(Connection& connection, PlayerId player);

}  // namespace server
