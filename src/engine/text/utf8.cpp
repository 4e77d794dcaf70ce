/*
 * Converts between UTF-8 and single characters. Decoding does not fail as a whole: a byte that
 * begins no valid sequence becomes one replacement character, and reading goes on at the next
 * byte.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

// The lowest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> lowestOfLength{0, 0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    // A length of 1 means a continuation byte with no lead before it.
    if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
    // Keeps the lead's own bits, and each further byte adds six. For E2 80 94 the mask is 0x0F,
    // and 2 grows to 0x80 and then to 0x2014.
    char32_t character = static_cast<unsigned char>(text[0]) & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0U) != 0x80) return std::nullopt;
        character = character << 6U | (byte & 0x3FU);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses a character written in more bytes than it needs, such as C0 80 for zero.
    if (character < lowestOfLength[length - 1] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const std::size_t length = std::countl_one(lead);
        const auto character = length == 0 ? std::optional<char32_t>(lead) : decodeSequence(text, length);
        characters += character.value_or(replacementCharacter);
        text.remove_prefix(character && length > 0 ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        unsigned following = 3;
        while (character < lowestOfLength[following]) --following;
        // Only the low byte survives the cast below: a shift by 1, 2 or 3 leaves C0, E0 or F0, the
        // lead marks for 2, 3 and 4 bytes.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(marker | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
    }
    return text;
}

}  // namespace engine
