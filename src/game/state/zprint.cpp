/*
 * Writes the debug log to standard error. Records and lists are first shaped into text by
 * printTable and showList, which then hand it to zprint, the one place that decides whether a line
 * appears.
 */
#include "game/state/zprint.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/state/json.h"
#include "game/state/process_flags.h"
#include "game/state/text.h"

namespace game {

void zprint(char channel, std::string_view text) {
    // A channel has to be listed here as well as the flag being set; 'h' and 'X', for instance,
    // are absent and stay silent.
    constexpr std::string_view enabledChannels = "$aBbCcDdEeFfGgHIkLlmNoPQqRTtWxYyUZz*";
    if (processFlags.debugLog && contains(enabledChannels, {&channel, 1})) {
        fmt::print(stderr, "[{}] {}\n", channel, text);
    }
}

void printTable(const nlohmann::json& record, char channel) {
    if (!record.is_object()) {
        zprint(channel, "warning: not a record: " + std::string(record.type_name()));
        return;
    }
    // With the replace handler, invalid UTF-8 in a record is logged as replacement characters; the
    // default handler would throw.
    const std::string text = record.dump(4, ' ', false, Json::error_handler_t::replace);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // After the last line find gives npos, which min turns into the text's size; begin then
        // passes the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        zprint(channel, std::string_view(text).substr(begin, end - begin));
        begin = end + 1;
    }
}

void showList(std::string text, const List<std::string>& list, char channel) {
    // A List is counted from 1 up to and including its size.
    for (int position = 1; position <= list.size(); ++position)
        text += fmt::format("{}:{},", position, list[position]);
    zprint(channel, text);
}

}  // namespace game
