#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "server/files.h"
#include "server/on_database.h"
#include "server/owned.h"

namespace {

using namespace protocol;
using namespace std::string_literals;
using support::ScriptClient;
using support::ServerProcess;
using testing::HasSubstr;

// A TLS connection to the server on which anything can be sent.
class RawConnection {
public:
    explicit RawConnection(const ServerProcess& server) {
        curl_easy_setopt(curl_.get(), CURLOPT_URL, ("https://" + server.address()).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, server.certificate().c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl_.get(), CURLOPT_CONNECT_ONLY, 1L);
        EXPECT_EQ(curl_easy_perform(curl_.get()), CURLE_OK);
    }

    // All of them; false once the server has closed the connection.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            std::size_t count = 0;
            const CURLcode result = curl_easy_send(curl_.get(), bytes.data(), bytes.size(), &count);
            if (result == CURLE_AGAIN) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (result != CURLE_OK && result != CURLE_AGAIN) return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    std::string answer() {
        std::string bytes(1000, '\0');
        std::size_t count = 0;
        support::eventually(
            [&] { return curl_easy_recv(curl_.get(), bytes.data(), bytes.size(), &count) != CURLE_AGAIN; });
        return bytes.substr(0, count);
    }

private:
    server::Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
};

// A TCP connection from an address of the loopback network, which never sends a byte.
class SilentSocket {
public:
    SilentSocket(const ServerProcess& server, std::uint32_t from) {
        const int on = 1;
        setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        sockaddr_in source{.sin_family = AF_INET};
        source.sin_addr.s_addr = htonl(from);
        const std::string& address = server.address();
        sockaddr_in target{.sin_family = AF_INET,
                           .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        isConnected_ = bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                       connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    }
    SilentSocket(SilentSocket&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    SilentSocket& operator=(SilentSocket&&) = delete;
    ~SilentSocket() {
        if (socket_ >= 0) close(socket_);
    }

    bool isConnected() const { return isConnected_; }

    // True once the server has closed it.
    bool isClosed() const {
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_DONTWAIT) != -1 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool isConnected_ = false;
};

constexpr std::uint32_t loopbackHost(int index) {
    return 0x7F000000U | 88U << 16 | static_cast<std::uint32_t>(index / 250) << 8 |
           static_cast<std::uint32_t>(index % 250 + 1);
}

double secondsToLookUp(const ServerProcess& server) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(ScriptClient(server).send(topRank(1)), IsOnlyTheHeader());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Https, TheServersOwnCertificateHoldsForLocalhostAndIsKept) {
    ServerProcess server;
    const std::string certificate = server::readFile(server.certificate());
    EXPECT_EQ(status(server.dataFolder() / "key.pem").permissions(), std::filesystem::perms(0600));
    server.stop();
    server.start();
    EXPECT_EQ(server::readFile(server.certificate()), certificate);

    const std::string port = server.address().substr(server.address().find(':'));
    EXPECT_EQ(ScriptClient(server).get("https://localhost" + port + "/key.pem").status, 404);
}

TEST(Https, AWrongLengthCheckStopsTheStatement) {
    const ServerProcess server;
    ScriptClient client(server);
    const std::string url = client.urlFor(toSql(sample::createRecord("device-1")));
    for (const std::string& wrong :
         {url + "0", url.substr(0, url.find("&checksum")), url.substr(0, url.find('?'))}) {
        EXPECT_THAT(client.get(wrong).body, HasSubstr("InvalidChecksumException"));
    }
    EXPECT_EQ(server.value("SELECT id FROM players"), "no row");
}

TEST(Https, BadRequestsAreRefusedAndTheServerGoesOn) {
    ServerProcess server;
    ScriptClient client(server);
    const std::pair<const char*, const char*> cases[] = {
        {"POST /access_velmora/accessDatabase.php HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n",
         " 405 "},
        {"GET / HTTP/1.1\r\nno colon here\r\n\r\n", " 400 "},
        {"GET /access_velmora/accessDatabase.php?q=%&checksum&%00 HTTP/1.1\r\nHost: x\r\n\r\n", " 200 "},
    };
    for (const auto& [request, status] : cases) {
        RawConnection connection(server);
        connection.send(request);
        EXPECT_THAT(connection.answer(), HasSubstr(status)) << request;
    }
    EXPECT_EQ(client.get(client.urlFor(std::string(270'000, 'x'))).status, 414);
    EXPECT_THAT(client.send(topRank(1)), IsOnlyTheHeader());
    EXPECT_EQ(server.stop(), 0) << server.log();
}

TEST(Https, AMalformedRequestIsAnswered400AtOnce) {
    const ServerProcess server;
    std::string manyParameters = "GET /access_velmora/accessDatabase.php?q=1";
    for (int count = 0; count < 4000; ++count) manyParameters += "&p" + std::to_string(count) + "=1";
    const std::pair<const char*, std::string> cases[] = {
        {"a request line of one word", "GARBAGE\r\n\r\n"},
        {"a method alone", "GET\r\n\r\n"},
        {"no version", "GET /access_velmora/accessDatabase.php\r\n\r\n"},
        {"NUL bytes", std::string(64, '\0')},
        {"a NUL byte in a header", "GET / HTTP/1.1\r\nHost: a\0b\r\n\r\n"s},
        {"only blank lines", "\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"a header without a colon", "GET / HTTP/1.1\r\nno colon here\r\n\r\n"},
        {"thousands of parameters", manyParameters + " HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const auto& [what, request] : cases) {
        RawConnection connection(server);
        const auto start = std::chrono::steady_clock::now();
        connection.send(request);
        EXPECT_THAT(connection.answer(), HasSubstr(" 400 ")) << what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << what;
    }
    EXPECT_THAT(ScriptClient(server).send(topRank(1)), IsOnlyTheHeader());
}

TEST(Https, AFullServerClosesTheLongestSilentToServeACaller) {
    const ServerProcess server({"--connections", "40"});
    std::vector<SilentSocket> older;
    std::vector<SilentSocket> newer;
    for (auto* group : {&older, &newer}) {
        for (int index = 0; index < 30; ++index) {
            group->emplace_back(server, loopbackHost(index));
            ASSERT_TRUE(group->back().isConnected());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_LT(secondsToLookUp(server), 1.0);
    // Twenty made room for the newer ones, and one more for the caller.
    const auto closedAmong = [](std::vector<SilentSocket>& group) {
        return std::ranges::count_if(group, &SilentSocket::isClosed);
    };
    EXPECT_TRUE(support::eventually([&] { return closedAmong(older) == 21; }, std::chrono::seconds(3)));
    EXPECT_EQ(closedAmong(newer), 0);
}

// The server's share of the machine's open files is far beyond a test's usual limit.
TEST(Https, TwelveThousandSilentSocketsLockNobodyOut) {
    constexpr int sockets = 12'000;
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_max < sockets + 1000) GTEST_SKIP() << "the hard limit on open files is " << files.rlim_max;
    files.rlim_cur = files.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);

    const ServerProcess server;
    std::vector<SilentSocket> silent;
    silent.reserve(sockets);
    for (int index = 0; index < sockets; ++index) silent.emplace_back(server, loopbackHost(index % 60));
    EXPECT_EQ(std::ranges::count_if(silent, &SilentSocket::isConnected), sockets);
    EXPECT_LT(secondsToLookUp(server), 1.0);
    EXPECT_EQ(std::ranges::count_if(silent, &SilentSocket::isClosed), 0);
}

TEST(Https, SlowCallersHoldUpNobodyAndAreCutOff) {
    const ServerProcess server({"--request-timeout", "3"});
    ScriptClient client(server);
    std::vector<RawConnection> slow;
    for (int count = 0; count < 24; ++count) slow.emplace_back(server).send("GET /");

    EXPECT_THAT(client.send(sample::createRecord("device-1")), IsConfirmed());
    EXPECT_TRUE(slow.back().send("x"));
    EXPECT_TRUE(support::eventually([&] {
        return std::ranges::count_if(slow, [](RawConnection& connection) { return connection.send("x"); }) ==
               0;
    }));
}

TEST(Https, TheLargestUnfinishedRequestsAreCutToKeepTheirTotalAndALookUpIsAnswered) {
    // Room for ten of these at once, and a look-up besides.
    const ServerProcess server({"--unfinished-request-bytes", std::to_string(1 << 20)});
    const std::string unfinished = "GET /access_velmora/accessDatabase.php?q=" + std::string(100'000, 'x');
    std::vector<RawConnection> callers;
    for (int count = 0; count < 30; ++count) callers.emplace_back(server).send(unfinished);

    EXPECT_LT(secondsToLookUp(server), 1.0);
    // Well before the time for a first request is up.
    EXPECT_TRUE(support::eventually(
        [&] {
            return std::ranges::count_if(callers, [](RawConnection& caller) { return !caller.send("x"); }) ==
                   20;
        },
        std::chrono::seconds(3)));
}

// Just enough of the MaxMind format for a database with one place.
namespace mmdb {

std::string text(const std::string& value) { return static_cast<char>(0x40 | value.size()) + value; }
std::string number(int type, char value) { return {static_cast<char>(type << 5 | 1), value}; }
std::string listOf(const std::string& item) { return "\x01\x04" + item; }

std::string real(double value) {
    const auto bytes = std::bit_cast<std::array<char, 8>>(value);
    return static_cast<char>(0x68) + std::string(bytes.rbegin(), bytes.rend());
}

std::string map(const std::map<std::string, std::string>& members) {
    std::string bytes(1, static_cast<char>(0xE0 | members.size()));
    for (const auto& [key, value] : members) bytes += text(key) + value;
    return bytes;
}

std::string named(const std::string& name) { return map({{"names", map({{"en", text(name)}})}}); }

std::string everyAddressIsAt(const std::string& place) {
    const std::string oneNode = "\0\0\x11\0\0\x11"s;
    return oneNode + std::string(16, '\0') + place + "\xAB\xCD\xEFMaxMind.com" +
           map({{"node_count", number(6, 1)},
                {"record_size", number(5, 24)},
                {"ip_version", number(5, 4)},
                {"database_type", text("Test")},
                {"languages", listOf(text("en"))},
                {"description", map({{"en", text("Test")}})},
                {"binary_format_major_version", number(5, 2)},
                {"binary_format_minor_version", number(5, 0)},
                {"build_epoch", "\x01\x02\x01"}});
}

}  // namespace mmdb

Reply locate(const ServerProcess& server, const std::string& marker) {
    return ScriptClient(server).sendText(marker, returnIPandLocationPath);
}

TEST(Location, IsTheCallersAddressAndThePlaceWhenThereIsADatabase) {
    const std::string& marker = ServerProcess::settings().locationAccessMarker;
    const ServerProcess plain;
    EXPECT_EQ(locate(plain, marker), (Reply{.success = true, .location = Location{.ip = "127.0.0.1"}}));
    EXPECT_THAT(locate(plain, std::string(marker.size(), 'x')), IsRefused());

    using namespace mmdb;
    const std::filesystem::path places = plain.dataFolder() / "places.mmdb";
    server::writePrivateFile(
        places,
        everyAddressIsAt(map({{"country", named("Norway")},
                              {"city", named("Bodø")},
                              {"subdivisions", listOf(named("Nordland"))},
                              {"location", map({{"latitude", real(67.28)}, {"longitude", real(14.4)}})}})));
    EXPECT_EQ(locate(ServerProcess({"--places", places}), marker).location,
              (Location{"Norway", "127.0.0.1", "Bodø, Nordland", "14.4", "67.28"}));
}

}  // namespace
