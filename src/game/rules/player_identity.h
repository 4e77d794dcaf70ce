// How a player is known to the server and to other players.
#pragma once

#include <string>
#include <string_view>

namespace game {

// "none" is what a failed sign-in leaves, and is nobody's id.
inline bool isGameCenterId(std::string_view id) { return id.size() >= 4 && id != "none"; }

// Everyone sees the nickname, so one that looks like an address is cut before its full stop and its at sign.
std::string cutNickname(std::string name);

}  // namespace game
