// The debug log. It is silent unless a developer build asks for it, and then goes to standard error.
//
//     a general          T screens          Y set-up, loading   X saving            Z file errors, bot check
//     D server           R rankings         d statements        k attribution       E social network
//     s photos           G Google sign-in   I ads               N notifications     U sound and music
//     o transitions      h buttons          P chooser, offers   q question          g answers
//     F certificates     Q end of module    c categories        C import            e data checks
//     w wisdom break     f verses           H birth date        m, z alert queue    p please wait
//     W gifts            L levels           t title screen      l launch            * memory
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/state/list.h"

namespace game {

void zprint(char channel, std::string_view text);

// A record as indented JSON, one line of the log each; anything else is only named as not being one.
void printTable(const nlohmann::json& record, char channel = 'l');

// The text, then each element as "position:element,".
void showList(std::string text, const List<std::string>& list, char channel = 'a');
inline void showRankList(const std::string& text, const List<std::string>& list) {
    showList(text, list, 'R');
}

}  // namespace game
