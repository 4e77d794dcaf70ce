/*
 * Draws ids and tokens from GnuTLS's random generator and hashes texts with its SHA-256; tokens
 * and hashes share one hexadecimal form, two digits a byte.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <gnutls/crypto.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t idDigits = 18;
constexpr PlayerId smallestId = 100'000'000'000'000'000;

using Bits256 = std::array<unsigned char, 32>;

template <typename T>
T randomBits() {
    T bits{};
    if (gnutls_rnd(GNUTLS_RND_RANDOM, &bits, sizeof bits) != 0) throw std::runtime_error("no random numbers");
    return bits;
}

std::string hexadecimal(const Bits256& bits) { return fmt::format("{:02x}", fmt::join(bits, "")); }

}  // namespace

PlayerId newPlayerId() {
    for (;;) {
        // The shift leaves 60 bits, a number from 0 to about 1.15e18, so it is never negative and
        // a good three in four draws fall in the range. Drawing again, unlike a remainder, keeps
        // all ids equally likely.
        const auto id = static_cast<PlayerId>(randomBits<std::uint64_t>() >> 4);
        if (id >= smallestId && id < 10 * smallestId) return id;
    }
}

PlayerId toPlayerId(std::string_view text) {
    PlayerId id = 0;
    const char* end = text.data() + text.size();
    // Eighteen digits always fit in 64 bits, so overflow needs no check.
    return text.size() == idDigits && std::from_chars(text.data(), end, id).ptr == end ? id : 0;
}

std::string newToken() { return hexadecimal(randomBits<Bits256>()); }

std::string sha256(std::string_view text) {
    Bits256 digest{};
    if (gnutls_hash_fast(GNUTLS_DIG_SHA256, text.data(), text.size(), digest.data()) != 0) {
        throw std::runtime_error("no SHA-256");
    }
    return hexadecimal(digest);
}

}  // namespace server
