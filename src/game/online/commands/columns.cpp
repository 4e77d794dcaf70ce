/*
 * Supplies lists of column and value pairs, taken from the saved record and the clock, which
 * commands append to their inserts and updates. The first-played date works differently.
 * firstPlayedColumns offers the current date only while the record has none, and
 * learnFirstPlayedDate saves the one that a reply brings, after which both do nothing.
 */
#include "game/online/commands/columns.h"

#include <fmt/core.h>

namespace game::commands {
namespace {

// Checks presence, length and the all-zero date, but not the format: "2024-05-01" passes, an empty
// text does not.
bool isDate(const std::optional<std::string>& text) {
    constexpr std::size_t longest = 32;
    return text && !text->empty() && text->size() <= longest && *text != "0000-00-00";
}

}  // namespace

Columns lastPlayedColumns() {
    // Read once, so that hour and minute belong to the same moment: 9:05 gives "09:05:00".
    const LocalTime now = localTime();
    return {{"dateLastPlayed", currentDate()},
            {"timeLastPlayed", currentTime()},
            {"localTimeLastPlayed", literal(fmt::format("{:02}:{:02}:00", now.hour, now.minute))}};
}

Columns deviceColumns() {
    return {{"devicePlatform", literal(G.platform)},
            {"deviceDetails", literal(G.androidApiLeveloriOSmodel)},
            {"deviceCountry", literal(G.systemLocaleCountry)},
            {"deviceLanguage", literal(G.systemLocaleLanguage)},
            {"deviceManufacturer", literal(G.deviceManufacturer)},
            {"deviceModel", literal(G.deviceModel)},
            {"deviceArchitecture", literal(G.deviceArchitecture)},
            {"gameVersion", literal(G.gameVersion)}};
}

Columns accountColumns() {
    return {{"auth_type", literal(G.auth_type)},
            {"firstName", literal(G.firstName)},
            {"lastName", literal(G.lastName)},
            {"nickName", literal(G.nickName)},
            {"email", literal(G.email)}};
}

bool firstPlayedDateIsKnown() { return isDate(G.dateFirstPlayed); }

Columns firstPlayedColumns() {
    if (firstPlayedDateIsKnown()) return {};
    return {{"dateFirstPlayed", currentDate()}};
}

void learnFirstPlayedDate(const Reply& reply) {
    const auto date = valueOf("dateFirstPlayed", reply);
    if (firstPlayedDateIsKnown() || !isDate(date)) return;
    G.dateFirstPlayed = date;
    saveGame();
}

}  // namespace game::commands
