/*
 * Turns text into numbers and back, and splits, trims, re-cases and cuts strings. The number
 * readers report unusable input as an empty optional, and toWholeNumber builds on toNumber.
 * firstCharacter and cutAtCharacter rely on the protocol's UTF-8 helpers to respect character
 * borders, while the rest work byte by byte. No state is shared between calls.
 */
#include "game/state/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "protocol/utf8.h"

namespace game {
namespace {

std::string shiftLetters(std::string text, char fromA, char toA) {
    for (char& letter : text) {
        // Bytes outside the 26 letters pass unchanged, among them those of multi-byte characters.
        // With 'A' and 'a', 'C' becomes 'a' + 2, which is 'c'.
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return text;
}

}  // namespace

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first byte it cannot use, so "12abc" is caught by stop != end. It
    // also accepts "inf" and "nan", hence the test for a finite number.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<int> toWholeNumber(std::string_view text) {
    const auto number = toNumber(text);
    // The bound keeps the cast within the range of int. The cast drops the fraction towards zero,
    // so "-2.7" gives -2.
    if (!number || std::abs(*number) > 1e9) return std::nullopt;
    return static_cast<int>(*number);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

std::string numberText(double number) { return fmt::format("{:.14g}", number); }

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator, end is npos and substr takes the whole rest. An empty text
        // therefore gives one empty part, and "a,,b" gives "a", "" and "b".
        parts.emplace_back(text.substr(0, end));
        if (end == text.npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string lowerCase(std::string text) { return shiftLetters(std::move(text), 'A', 'a'); }
std::string upperCase(std::string text) { return shiftLetters(std::move(text), 'a', 'A'); }

std::string firstCharacter(std::string_view text) {
    if (text.empty()) return "";
    // An invalid first byte has length 0; the minimum of 1 still returns that byte.
    return std::string(text.substr(0, std::max<std::size_t>(1, protocol::validCharacterLength(text))));
}

std::string cutAtCharacter(std::string_view text, std::size_t bytes) {
    // Past this return, text[bytes] exists, so the loop can look at the first byte left out and
    // step back while it continues a character.
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && protocol::continuesCharacter(text[bytes])) --bytes;
    return std::string(text.substr(0, bytes));
}

}  // namespace game
