/*
 * Sends requests through the network in the engine's setup and brings the replies back. httpGet()
 * wraps each listener in a check that its engine still exists; download() builds on it and so
 * shares that check.
 */
#include "engine/network.h"

#include "engine/core/engine.h"
#include "engine/timer.h"

namespace engine {

bool hasNetworkConnection() {
    const auto& network = Engine::current().setup.network;
    return network && network->isConnected();
}

void httpGet(const std::string& url, ReplyListener listener) {
    const Engine& engine = Engine::current();
    // The network may outlive the engine, and must not bring this run's replies to the next.
    auto deliver = [lifetime = std::weak_ptr(engine.lifetime),
                    listener = std::move(listener)](std::optional<std::string> body) {
        if (listener && !lifetime.expired()) listener(std::move(body));
    };
    if (engine.setup.network) {
        engine.setup.network->get(url, std::move(deliver));
    } else {
        // Offline, the listener still gets a reply, without a body, by way of a timer.
        after(0, [deliver] { deliver(std::nullopt); });
    }
}

void download(const std::string& url, const File& file, std::function<void(bool)> listener) {
    httpGet(url, [file, listener = std::move(listener)](const std::optional<std::string>& body) {
        // A failed request leaves the old file untouched, but a reply with an empty body does
        // replace it.
        const bool succeeded = body && replaceFile(file, *body);
        if (listener) listener(succeeded);
    });
}

}  // namespace engine
