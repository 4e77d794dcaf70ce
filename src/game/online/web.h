// The frame of all work for the game server. accessDB decides whether a command may go, has its function in
// commands/ make the Request from the values current then, sends it, and hands over the reply.
//
// Several requests may be open at once, and their replies come in any order. One that fails is dropped
// unless it says otherwise.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "protocol/reply.h"
#include "protocol/statement.h"

namespace game {

using protocol::Reply;
using ReplyHandler = std::function<void(const Reply&)>;

struct Request {
    std::string text;        // the statement, or the location access marker
    ReplyHandler onReply;    // hears only a successful reply
    ReplyHandler onFailure;  // hears a refusal, or an empty reply when nothing usable came
};

// Statements

using Columns = std::vector<protocol::Assignment>;

void append(Columns& columns, const Columns& more);
std::string readPlayerRow(std::vector<std::string> columns);
std::string updatePlayerRow(Columns columns);
std::string insertRow(std::string table, Columns columns);

// Replies

// Of the first record.
std::optional<std::string> valueOf(std::string_view column, const Reply& reply);
bool hasColumn(const Reply& reply, std::string_view column);
bool hasRecord(const Reply& reply);
// An empty list or the header alone, as opposed to nonsense.
bool saysNoRow(const Reply& reply, std::string_view columnAskedFor);

// What follows from a reply is meant for the record that asked: it is dropped if the account is deleted
// first.
Timer followUp(double delay, Action action);
Timer followUp(Command command, double delay = 1);
// A handler that sends the next command once the server has confirmed this one.
ReplyHandler whenConfirmedSend(Command next);

// The command table

std::vector<Command> allCommands();
// Under this name a command waits in the saved record.
std::string nameOf(Command command);

}  // namespace game
