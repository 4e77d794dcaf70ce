// Talks to a ServerProcess as the game does, but waits for each answer. It keeps one connection, and
// verifies the server's certificate. For one thread at a time.
#pragma once

#include <memory>
#include <string>

#include "protocol/reply.h"
#include "protocol/request.h"
#include "protocol/statement.h"
#include "support/server_process.h"

namespace support {

struct HttpAnswer {
    long status = 0;  // 0 when no answer came
    std::string body;
};

class ScriptClient {
public:
    explicit ScriptClient(const ServerProcess& server);

    HttpAnswer get(const std::string& url);
    std::string urlFor(std::string_view text, std::string_view path = protocol::accessDatabasePath) const;

    // When no usable answer comes, a failure with the error "no reply".
    protocol::Reply sendText(std::string_view text, std::string_view path = protocol::accessDatabasePath);
    protocol::Reply send(const protocol::Statement& statement) { return sendText(toSql(statement)); }

    // Creates the device's row and gives its server id. Throws when that fails.
    std::string createPlayer(const std::string& deviceId);

private:
    std::string address_;
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace support
