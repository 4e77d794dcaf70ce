// The wire form of a request to the game server: an HTTPS GET whose query carries a statement (or the
// location access marker) in `q` and its length check in `checksum`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::string_view accessDatabasePath = "/access_velmora/accessDatabase.php";
inline constexpr std::string_view returnIPandLocationPath = "/access_velmora/returnIPandLocation.php";

// "https://HOST/PATH?". The host may carry a port.
std::string scriptAddress(std::string_view host, std::string_view path);

// Letters, digits and the hyphen travel as they are, a blank as "+", a line feed as "%0D%0A" and every
// other byte as its escape.
std::string urlencode(std::string_view text);

// The byte length of "q=" plus the unencoded text, times the multiplier, in decimal digits.
std::string lengthCheck(std::string_view text, std::uint64_t multiplier);

// The whole URL that sends `text` to a script's address.
std::string requestUrl(std::string_view address, std::string_view text, std::uint64_t multiplier);

}  // namespace protocol
