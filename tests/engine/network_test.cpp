/*
 * Runs the HTTPS client against a real server on the loopback address and checks which replies
 * reach the caller as a body and which arrive as nothing. The fixture starts the server with a
 * certificate made in the test's folder; a test then connects with its own options, sends
 * requests, and waits for the replies before it looks at the results.
 */
#include <thread>

#include "engine/engine_test.h"
#include "engine/platform/curl_network.h"
#include "server/https_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

server::Response answer(const server::Request& request) {
    if (request.path == "/missing") return {.status = 404, .body = "not here"};
    if (request.path == "/large") return {.body = std::string(2000, 'x')};
    if (request.path == "/slow") std::this_thread::sleep_for(600ms);
    return {.body = "hello"};
}

class NetworkTest : public EngineTest {
protected:
    void connect(HttpsOptions options) {
        setup.network = newHttpsNetwork(std::move(options));
        restart();
    }

    void awaitReplies() {
        setup.network->awaitReplies();
        wait(0);
    }

    std::optional<std::string> get(const std::string& url) {
        std::vector<std::optional<std::string>> replies;
        httpGet(url, [&](std::optional<std::string> body) { replies.push_back(std::move(body)); });
        // The callback must not run inside httpGet. It writes to a local vector, so the replies
        // are awaited before this method returns.
        EXPECT_TRUE(replies.empty());
        awaitReplies();
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    // Port 0 lets the system pick a free one. Members are initialised in this order, and both the
    // server and the site's address need the listener.
    const server::Listener listener = server::listenOn("127.0.0.1", 0);
    const server::HttpsServer https{listener, server::ownCertificate(folder, "127.0.0.1"), 10s, answer};
    const std::string site = "https://127.0.0.1:" + std::to_string(listener.port);
    const std::filesystem::path ca = folder / "cert.pem";
};

TEST_F(NetworkTest, OnlyAWholeSuccessfulReplyFromATrustedServerCounts) {
    connect({.ca = ca, .largestReply = 1000});
    EXPECT_EQ(get(site + "/"), "hello");
    // In turn: a 404, a body of 2000 bytes against the limit of 1000, a file that does exist on
    // disk, and no URL at all.
    for (const std::string& url :
         {site + "/missing", site + "/large", "file://" + ca.string(), std::string("no url")}) {
        EXPECT_FALSE(get(url)) << url;
    }

    // The server sleeps 600 ms before it answers, so the limit of 200 ms runs out first.
    connect({.ca = ca, .timeout = 200});
    EXPECT_FALSE(get(site + "/slow"));

    // Without the test's certificate as authority, even the path that gave "hello" above yields
    // nothing.
    connect({});
    EXPECT_FALSE(get(site + "/"));
}

TEST_F(NetworkTest, AFailedDownloadLeavesNoFile) {
    connect({.ca = ca});
    for (const std::string name : {"photo", "missing"}) {
        download(site + "/" + name, {name, Folder::documents},
                 [=, this](bool succeeded) { events.push_back(name + (succeeded ? " came" : " failed")); });
    }
    awaitReplies();
    EXPECT_THAT(events, testing::UnorderedElementsAre("photo came", "missing failed"));
    EXPECT_EQ(readFile({"photo", Folder::documents}), "hello");
    EXPECT_FALSE(fileExists({"missing", Folder::documents}));
}

}  // namespace
}  // namespace engine
