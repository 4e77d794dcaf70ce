/*
 * Checks and repairs UTF-8. validCharacterLength decodes the character at the front of a text, and
 * the two functions after it walk through a whole text by the lengths it returns, taking 0 as a
 * bad byte.
 */
#include "protocol/utf8.h"

#include <bit>

namespace protocol {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

std::size_t validCharacterLength(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The count of leading one bits gives the length: none for ASCII, three for 0xE2 (11100010). A
    // count of one marks a continuation byte, which cannot begin a character.
    const std::size_t length = std::countl_one(first);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > text.size()) return 0;

    // Keeps the payload bits of the first byte. For 0xC3 0xA9 that is 3, and 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t code = first & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!continuesCharacter(byte)) return 0;
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // Rejects a character written with more bytes than it needs: 0xC0 0x80 decodes to 0, below the
    // 0x80 where two bytes begin.
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = validCharacterLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string withBadBytesReplaced(std::string_view text) {
    constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = validCharacterLength(text);
        if (length == 0) {
            repaired += replacementCharacter;
            // Skips a single byte, so a valid character right after a broken one survives. A text
            // of just 0xE2 0x82 yields two replacement characters.
            text.remove_prefix(1);
        } else {
            repaired += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return repaired;
}

}  // namespace protocol
