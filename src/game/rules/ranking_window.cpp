/*
 * Finds the player's own row in a ranking reply, works out where the visible window starts, and
 * turns reply rows into list entries. The result of findOwnRow is what firstRowOfWindow takes,
 * empty when the player is not in the reply. addToRankingList handles one row at a time and checks
 * it before the list is touched.
 */
#include "game/rules/ranking_window.h"

#include <algorithm>

#include "game/state/text.h"

namespace game {
namespace {

using protocol::getDBfieldResponse;

bool isOwnRow(const protocol::Rows& rows, int row, const SavedRecord& player) {
    const auto field = [&](std::string_view name) { return getDBfieldResponse(name, rows, row); };
    const bool namesMatch = field("firstName") == player.firstName && field("lastName") == player.lastName;

    constexpr std::size_t shortestDeviceId = 8;
    const auto device = field("deviceID");
    // An equal device id is enough by itself. One that differs but is shorter than eight
    // characters needs both names to match too.
    if (device == player.deviceID || (device && device->size() < shortestDeviceId && namesMatch)) return true;

    const auto gameCenterId = field("iOSplayerID");
    return player.onIos() && gameCenterId != "none" && gameCenterId != "" &&
           (gameCenterId == player.iOSplayerID || namesMatch);
}

// It becomes the name of a photo's file.
bool isSocialId(const std::string& id) { return id.size() >= 8 && isDigits(id); }

}  // namespace

std::optional<int> findOwnRow(const protocol::Rows& rows, const SavedRecord& player) {
    for (int row = static_cast<int>(rows.size()); row >= firstRecordRow; --row) {
        if (isOwnRow(rows, row, player)) return row;
    }
    return std::nullopt;
}

int firstRowOfWindow(std::optional<int> ownRow, int rowsThatFit) {
    // Own row 10 with room for 5 gives 7, so rows 7 to 11 are shown and 10 is the last but one.
    return ownRow ? std::max(firstRecordRow, *ownRow - rowsThatFit + 2) : firstRecordRow;
}

void addToRankingList(RankingTable& list, const protocol::Rows& rows, int rowNumber) {
    // Other players chose these texts, and no screen has room for more.
    constexpr std::size_t longestText = 100;
    const auto text = [&](std::string_view name) {
        return cutAtCharacter(getDBfieldResponse(name, rows, rowNumber).value_or(""), longestText);
    };
    RankingRow row{.rank = text("rank"),
                   .level = text("level"),
                   .accuracy = text("accuracy"),
                   .nickName = text("nickName"),
                   .location = text("cityAndState"),
                   .facebook_ID = text("facebook_ID"),
                   .score = text("score")};
    if (!toNumber(row.rank) || !toNumber(row.level) || !toNumber(row.accuracy)) return;
    // The helper above turns a missing field into an empty text, so only a fresh look tells a
    // missing nickname from an empty one.
    if (!getDBfieldResponse("nickName", rows, rowNumber)) return;
    if (std::ranges::count(list, row.rank, &RankingRow::rank) > 0) return;

    const std::string gameCenterName = text("iOSplayerName");
    // An id that could not name a photo's file becomes "0", and the row then keeps its nickname.
    if (!isSocialId(row.facebook_ID)) {
        row.facebook_ID = "0";
    } else if (gameCenterName.size() > 1 && gameCenterName != "none") {
        row.nickName = gameCenterName;
    }
    list.add(std::move(row));
}

}  // namespace game
