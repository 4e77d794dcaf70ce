// Asking the server where the player is, and writing that to the player's row for the ranking to show.
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"

namespace game {

void getIPandCountry() { followUp(Command::getLocation); }

namespace commands {
namespace {

// These travel in every whole-record update, which an absurd one would make too long to send.
void takePlace(std::string& field, const std::optional<std::string>& value) {
    constexpr std::size_t longest = 200;
    if (value && value->size() <= longest) field = *value;
}

void L_gotLocation(const Reply& reply) {
    if (!reply.resultPresent()) return;
    const protocol::Location place = reply.location.value_or(protocol::Location());
    takePlace(G.ipCountry, place.country);
    takePlace(G.ipAddress, place.ip);
    takePlace(G.cityAndState, place.cityAndState);
    takePlace(G.longitude, place.longitude);
    takePlace(G.latitude, place.latitude);
    if (G.hasServerId()) followUp(Command::sendLocation);
}

}  // namespace

Request getLocation() { return {V.locationAccessMarker, L_gotLocation}; }

Request sendLocation() {
    Columns columns{{"ipAddress", literal(G.ipAddress)},
                    {"cityAndState", literal(G.cityAndState)},
                    {"longitude", literal(G.longitude)},
                    {"latitude", literal(G.latitude)}};
    append(columns, lastPlayedColumns());
    columns.push_back({"ipCountry", literal(G.ipCountry)});
    const auto onReply = [](const Reply& reply) {
        if (reply.resultPresent() && !V.noDBrecordYet && !V.noPromptToRestore) {
            followUp(Command::updateMainGameVariables);
        }
    };
    return {updatePlayerRow(columns), onReply};
}

}  // namespace commands
}  // namespace game
