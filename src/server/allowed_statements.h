// The list of the game's statements. The wire form lets anyone send any SQL, so a statement is carried out
// only when its table, its columns, the kind of each value and its condition are those of one listed here.
#pragma once

#include <cstddef>

#include "protocol/statement.h"

namespace server {

// What the server does for a statement. Commands that need the same handling share one.
enum class Action {
    readPlayer,
    createPlayer,
    updatePlayer,
    updateWholeRecord,
    registerPlayer,
    resendValidation,
    deletePlayer,
    addReport,
    readTopRank,
    readRankWindow,
};

// The longest values of the reports, so that they cannot fill the disk. A number is one of the game's whole
// numbers or decimals written out; a place is cut to this by the game; the attribution is at most two events
// of the attribution service; any other text is a name, an address or a device's description.
inline constexpr std::size_t longestReportNumber = 24;
inline constexpr std::size_t longestReportPlace = 200;
inline constexpr std::size_t longestAttribution = 10'000;
inline constexpr std::size_t longestReportText = 1'000;

// Throws a Refusal for a statement that is not the game's, or that holds a value the server cannot take.
Action admit(const protocol::Statement& statement);

}  // namespace server
