// UTF-8, in which all text is kept and travels. The server refuses a statement in anything else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

bool continuesCharacter(char byte);

// The bytes of the character that a text, not empty, begins with; 0 when it does not begin with a valid one.
std::size_t validCharacterLength(std::string_view text);

bool isValidUtf8(std::string_view text);

// Each byte that begins no valid character becomes the replacement character; the rest stays as it is.
std::string withBadBytesReplaced(std::string_view text);

}  // namespace protocol
