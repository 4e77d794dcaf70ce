// HTTPS requests. Nothing here blocks: each listener is called once, in a later frame, on the game's thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/files.h"

namespace engine {

// The body of a successful reply; nothing when the request failed in any way.
using ReplyListener = std::function<void(std::optional<std::string> body)>;

// What carries the requests: libcurl in the game, a script in tests.
class Network {
public:
    virtual ~Network() = default;

    virtual bool isConnected() const = 0;
    virtual void get(const std::string& url, ReplyListener listener) = 0;
    // Called once a frame, to hand over the replies that have come.
    virtual void poll() = 0;
    // Blocks until every open request has ended, so that a virtual clock does not run away from a real
    // server.
    virtual void awaitReplies() {}
};

bool hasNetworkConnection();
void httpGet(const std::string& url, ReplyListener listener);

// A download that fails leaves no file.
void download(const std::string& url, const File& file, std::function<void(bool succeeded)> listener);

}  // namespace engine
