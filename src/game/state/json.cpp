#include "game/state/json.h"

namespace game {

Json parseJson(std::string_view text) {
    // Copying and writing a value recurse, so absurd nesting would overflow the stack.
    constexpr int deepest = 64;
    const auto keepShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= deepest; };
    Json value = Json::parse(text, keepShallow, /*allow_exceptions=*/false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
