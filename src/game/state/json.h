// JSON that comes from outside the program. Heavy to compile: include it from source files only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

using Json = nlohmann::json;

// Null when the text is not JSON.
Json parseJson(std::string_view text);

// Bytes that are not UTF-8 become replacement characters.
std::string toJsonText(const Json& value);

}  // namespace game
