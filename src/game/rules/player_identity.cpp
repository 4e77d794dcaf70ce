/*
 * Cuts a nickname short at a full stop or an at sign.
 */
#include "game/rules/player_identity.h"

namespace game {

std::string cutNickname(std::string name) {
    for (const char mark : {'.', '@'}) {
        const std::size_t at = name.find(mark);
        // A mark in front goes alone, so "@ann" becomes "ann".
        if (at != name.npos) name.erase(at, at == 0 ? 1 : name.npos);
    }
    return name;
}

}  // namespace game
