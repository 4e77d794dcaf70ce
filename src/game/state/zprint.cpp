#include "game/state/zprint.h"

#include <fmt/core.h>

#include "game/state/process_flags.h"
#include "game/state/text.h"

namespace game {

void zprint(char channel, std::string_view text) {
    constexpr std::string_view enabledChannels = "$aBbCcDdEeFfGgHIkLlmNoPQqRTtWxYyUZz*";
    if (processFlags.debugLog && contains(enabledChannels, {&channel, 1})) {
        fmt::print(stderr, "[{}] {}\n", channel, text);
    }
}

void showList(std::string text, const List<std::string>& list, char channel) {
    for (int position = 1; position <= list.size(); ++position)
        text += fmt::format("{}:{},", position, list[position]);
    zprint(channel, text);
}

}  // namespace game
