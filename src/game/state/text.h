// Reading and shaping plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The whole text as a finite decimal number.
std::optional<double> toNumber(std::string_view text);
// The same without its fraction; nothing beyond a thousand million either way.
std::optional<int> toWholeNumber(std::string_view text);
// One digit or more, and nothing else.
bool isDigits(std::string_view text);

// In plain decimal form, without a trailing ".0".
std::string numberText(double number);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::vector<std::string> split(std::string_view text, char separator);
// Without the blanks at its start and end.
std::string trimBlanks(std::string_view text);
// These two change only the letters A to Z.
std::string lowerCase(std::string text);
std::string upperCase(std::string text);

// Every byte of it; empty for an empty text.
std::string firstCharacter(std::string_view text);
// At most that many bytes, never ending inside a character.
std::string cutAtCharacter(std::string_view text, std::size_t bytes);

}  // namespace game
