// Reads the text of a request back into a statement. The text is never run.
#pragma once

#include <optional>
#include <string_view>

#include "protocol/statement.h"

namespace server {

// The inverse of protocol::toSql: nothing for any text that it could not have written, even when that text
// is sound SQL, and nothing for a text that is not UTF-8.
std::optional<protocol::Statement> parseStatement(std::string_view text);

}  // namespace server
