// What must not be guessed: server ids and the tokens of validation links.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// Whoever knows a server id can read and change that player's row, so it is 18 random digits.
using PlayerId = std::int64_t;

PlayerId newPlayerId();
// For a text that is not 18 digits, 0, which no row has.
PlayerId toPlayerId(std::string_view text);

// 256 random bits in hexadecimal.
std::string newToken();
// In hexadecimal.
std::string sha256(std::string_view text);

}  // namespace server
