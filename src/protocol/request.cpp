/*
 * Builds the URL that carries a text to a server script. scriptAddress supplies the part up to and
 * including "?", and requestUrl appends the encoded text and its checksum. The checksum is
 * computed from the raw text, so requestUrl has to be given text that is not yet encoded.
 */
#include "protocol/request.h"

#include <fmt/core.h>

namespace protocol {
namespace {

constexpr std::string_view textParameter = "q=";

bool travelsAsItself(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

void appendEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    out += '%';
    // The byte 0x2F is 47: 47 / 16 = 2 and 47 % 16 = 15, giving "%2F".
    out += hexDigits[byte / 16];
    out += hexDigits[byte % 16];
}

}  // namespace

std::string scriptAddress(std::string_view host, std::string_view path) {
    return fmt::format("https://{}{}?", host, path);
}

std::string urlencode(std::string_view text) {
    std::string encoded;
    // Only an estimate, as an escaped byte takes three characters; the string grows when needed.
    encoded.reserve(text.size() * 2);
    for (const char c : text) {
        if (travelsAsItself(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            if (c == '\n') appendEscape(encoded, '\r');
            appendEscape(encoded, static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string lengthCheck(std::string_view text, std::uint64_t multiplier) {
    // For "abc" and a multiplier of 7 this is (2 + 3) * 7, so "35".
    return std::to_string((textParameter.size() + text.size()) * multiplier);
}

std::string requestUrl(std::string_view address, std::string_view text, std::uint64_t multiplier) {
    return fmt::format("{}{}{}&checksum={}", address, textParameter, urlencode(text),
                       lengthCheck(text, multiplier));
}

}  // namespace protocol
