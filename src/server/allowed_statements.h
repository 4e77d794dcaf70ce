// The list of the game's statements. The wire form lets anyone send any SQL, so a statement is carried out
// only when its table, its columns, the kind of each value and its condition are those of one listed here.
#pragma once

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

// Throws a Refusal for a statement that is not the game's, or that holds a value the server cannot take.
Action admit(const protocol::Statement& statement);

}  // namespace server
