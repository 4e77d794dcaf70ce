#include "server_bench/siege.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <gnutls/gnutls.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <thread>
#include <unordered_map>

#include "server/files.h"
#include "server/owned.h"
#include "server_bench/population.h"
#include "support/script_client.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using support::ScriptClient;
using support::ServerProcess;
using namespace std::chrono_literals;

double rounded(double number) { return std::round(number * 1000) / 1000; }

double machineLoad() {
    double load = 0;
    getloadavg(&load, 1);
    return rounded(load);
}

double residentMegabytes(const ServerProcess& server) {
    const std::string status = server::readFile("/proc/" + std::to_string(server.id()) + "/status");
    const std::string label = "VmRSS:";
    return rounded(std::stod(status.substr(status.find(label) + label.size())) / 1024);
}

unsigned portOf(const ServerProcess& server) {
    return static_cast<unsigned>(std::stoul(server.address().substr(server.address().rfind(':') + 1)));
}

// The first flight of a TLS client, which the server must answer with its share of the key exchange.
std::string tlsGreeting() {
    struct Capture {
        gnutls_session_t session = nullptr;
        std::string bytes;
    } capture;
    gnutls_certificate_credentials_t credentials = nullptr;
    gnutls_certificate_allocate_credentials(&credentials);
    gnutls_init(&capture.session, GNUTLS_CLIENT | GNUTLS_NONBLOCK);
    gnutls_credentials_set(capture.session, GNUTLS_CRD_CERTIFICATE, credentials);
    gnutls_set_default_priority(capture.session);
    gnutls_server_name_set(capture.session, GNUTLS_NAME_DNS, "localhost", 9);
    gnutls_transport_set_ptr(capture.session, &capture);
    gnutls_transport_set_push_function(
        capture.session, [](gnutls_transport_ptr_t to, const void* data, std::size_t size) -> ssize_t {
            static_cast<Capture*>(to)->bytes.append(static_cast<const char*>(data), size);
            return static_cast<ssize_t>(size);
        });
    gnutls_transport_set_pull_function(
        capture.session, [](gnutls_transport_ptr_t from, void*, std::size_t) -> ssize_t {
            gnutls_transport_set_errno(static_cast<Capture*>(from)->session, EAGAIN);
            return -1;
        });
    gnutls_handshake(capture.session);
    gnutls_deinit(capture.session);
    gnutls_certificate_free_credentials(credentials);
    if (capture.bytes.empty()) throw std::runtime_error("no TLS greeting to send");
    return capture.bytes;
}

enum class Kind { silent, handshake, trickle };

// One thread and one epoll set for all the crowd's sockets. A socket that the server closes is opened again.
class Besiegers {
public:
    Besiegers(unsigned port, const Crowd& crowd) : port_(port), greeting_(tlsGreeting()), crowd_(crowd) {}

    ~Besiegers() {
        for (const auto& [socket, member] : members_) close(socket);
        close(epoll_);
    }

    void run(Clock::time_point end) {
        int index = 0;
        for (const auto& [kind, count] : {std::pair{Kind::silent, crowd_.silent},
                                          {Kind::handshake, crowd_.handshakes},
                                          {Kind::trickle, crowd_.trickles}}) {
            for (int member = 0; member < count; ++member) open(kind, index++ % crowd_.addresses);
        }
        std::array<epoll_event, 1024> events{};
        Clock::time_point nextSecond = Clock::now() + 1s;
        while (Clock::now() < end) {
            const int count = epoll_wait(epoll_, events.data(), events.size(), 100);
            for (int event = 0; event < count; ++event) handle(events[event]);
            if (Clock::now() >= nextSecond) {
                nextSecond += 1s;
                tick();
            }
            held = connected_;
        }
    }

    std::atomic<int> held = 0;
    std::atomic<long> opened = 0;
    std::atomic<long> closedByServer = 0;
    std::atomic<long> failedToOpen = 0;

private:
    struct Member {
        Kind kind;
        int address;
        bool isConnected = false;
        std::size_t sent = 0;
    };

    // A bound on the connections opened in all, in case the server closes each at once.
    static constexpr long maxOpenings = 5'000'000;

    void open(Kind kind, int address) {
        if (opened >= maxOpenings) return;
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        sockaddr_in from{.sin_family = AF_INET};
        from.sin_addr.s_addr = htonl(0x7F000000U | 77U << 16 | static_cast<unsigned>(address / 250) << 8 |
                                     static_cast<unsigned>(address % 250 + 1));
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port_))};
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ++opened;
        if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
            ++failedToOpen;
            if (socket >= 0) close(socket);
            waiting_.push_back({kind, address});
            return;
        }
        members_[socket] = {kind, address};
        epoll_event event{.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
    }

    void handle(const epoll_event& event) {
        const int socket = event.data.fd;
        Member& member = members_.at(socket);
        if (event.events & (EPOLLERR | EPOLLHUP | EPOLLRDHUP | EPOLLIN)) {
            std::array<char, 4096> bytes{};
            ssize_t count = 0;
            while ((count = recv(socket, bytes.data(), bytes.size(), 0)) > 0) {
            }
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return reopen(socket);
        }
        if ((event.events & EPOLLOUT) && !member.isConnected) {
            member.isConnected = true;
            ++connected_;
            epoll_event quieter{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
            epoll_ctl(epoll_, EPOLL_CTL_MOD, socket, &quieter);
            if (member.kind == Kind::handshake) {
                member.sent = std::max<ssize_t>(0, send(socket, greeting_.data(), greeting_.size(), 0));
            }
        }
    }

    void reopen(int socket) {
        const Member member = members_.at(socket);
        if (member.isConnected) {
            --connected_;
            ++closedByServer;
        }
        members_.erase(socket);
        close(socket);
        open(member.kind, member.address);
    }

    void tick() {
        for (auto& [socket, member] : members_) {
            if (member.kind != Kind::trickle || !member.isConnected) continue;
            if (send(socket, &greeting_[member.sent % greeting_.size()], 1, MSG_NOSIGNAL) == 1) ++member.sent;
        }
        std::vector<std::pair<Kind, int>> again;
        again.swap(waiting_);
        for (const auto& [kind, address] : again) open(kind, address);
    }

    unsigned port_;
    std::string greeting_;
    Crowd crowd_;
    int epoll_ = epoll_create1(EPOLL_CLOEXEC);
    std::unordered_map<int, Member> members_;
    std::vector<std::pair<Kind, int>> waiting_;
    int connected_ = 0;
};

Figures latencies(std::vector<double> times, int asked) {
    std::ranges::sort(times);
    Figures figures = {{"asked", asked}, {"answered", times.size()}};
    if (times.empty()) return figures;
    figures["medianMs"] = rounded(times.at(times.size() / 2));
    figures["p99Ms"] = rounded(times.at(times.size() * 99 / 100));
    figures["maxMs"] = rounded(times.back());
    return figures;
}

// Rankings asked for on a new connection each time, ten times a second.
Figures askHonestly(const ServerProcess& server, Clock::time_point end) {
    std::vector<double> times;
    int asked = 0;
    while (Clock::now() < end) {
        const Clock::time_point start = Clock::now();
        ScriptClient client(server);
        ++asked;
        const support::HttpAnswer answer = client.get(client.urlFor(toSql(protocol::topRank(1))));
        const auto reply = protocol::decodeReply(answer.body);
        if (answer.status == 200 && reply && reply->rows)
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_until(start + 100ms);
    }
    return latencies(times, asked);
}

// A connection on which the request is sent at once and the reply read only when asked.
class SlowReader {
public:
    SlowReader(const ServerProcess& server, const std::string& url, int address) {
        // Each address of the loopback network may hold only so many connections.
        const std::string from = fmt::format("host!127.66.{}.{}", address / 250, address % 250 + 1);
        curl_easy_setopt(curl_.get(), CURLOPT_INTERFACE, from.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_URL, ("https://" + server.address()).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, server.certificate().c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl_.get(), CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(
            curl_.get(), CURLOPT_SOCKOPTFUNCTION, +[](void*, curl_socket_t socket, curlsocktype) {
                // Or the kernel would take the whole reply off the server's hands.
                const int bytes = 4096;
                setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
                return static_cast<int>(CURL_SOCKOPT_OK);
            });
        if (curl_easy_perform(curl_.get()) != CURLE_OK) return;
        const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n\r\n", url);
        std::size_t sent = 0;
        isSent_ = curl_easy_send(curl_.get(), request.data(), request.size(), &sent) == CURLE_OK &&
                  sent == request.size();
    }

    bool isSent() const { return isSent_; }

    // The status of the reply; 0 when none came.
    int status() {
        std::string bytes;
        const Clock::time_point end = Clock::now() + 5s;
        while (bytes.find("\r\n") == std::string::npos && Clock::now() < end) {
            std::array<char, 256> piece{};
            std::size_t count = 0;
            const CURLcode code = curl_easy_recv(curl_.get(), piece.data(), piece.size(), &count);
            if (code == CURLE_AGAIN) {
                std::this_thread::sleep_for(10ms);
                continue;
            }
            if (code != CURLE_OK || count == 0) break;
            bytes.append(piece.data(), count);
        }
        return bytes.starts_with("HTTP/1.1 ") ? std::atoi(bytes.c_str() + 9) : 0;
    }

private:
    server::Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
    bool isSent_ = false;
};

// A player whose record is as long as a request can carry, and the path that reads it.
std::pair<std::string, std::size_t> largestRecordRead(const ServerProcess& server) {
    ScriptClient client(server);
    const std::string id = client.createPlayer("largest");
    for (std::size_t size = 240'000; size > 1000; size = size * 9 / 10) {
        const support::sample::Record record{.size = size};
        if (client.send(support::sample::wholeRecord(id, record)).success) break;
    }
    const std::string url = client.urlFor(toSql(support::sample::reads(id).at(2)));  // every column
    const std::size_t replyBytes = client.get(url).body.size();
    return {url.substr(url.find('/', std::string_view("https://").size())), replyBytes};
}

}  // namespace

void raiseOpenFileLimit() {
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

Figures siege(const ServerProcess& server, const Crowd& crowd, std::chrono::seconds time) {
    constexpr auto rampUp = 3s;
    const Clock::time_point end = Clock::now() + rampUp + time;
    Besiegers besiegers(portOf(server), crowd);
    std::jthread crowdThread([&] { besiegers.run(end); });
    std::this_thread::sleep_for(rampUp);

    std::future<Figures> honest = std::async(std::launch::async, askHonestly, std::cref(server), end);
    double resident = 0;
    int fewestHeld = crowd.silent + crowd.handshakes + crowd.trickles;
    long heldSum = 0;
    int samples = 0;
    while (Clock::now() + 500ms < end) {
        std::this_thread::sleep_for(500ms);
        resident = std::max(resident, residentMegabytes(server));
        fewestHeld = std::min<int>(fewestHeld, besiegers.held);
        heldSum += besiegers.held;
        ++samples;
    }
    Figures figures = {{"honest", honest.get()}};
    crowdThread.join();
    figures["crowd"] = {{"callers", crowd.silent + crowd.handshakes + crowd.trickles},
                        {"addresses", crowd.addresses},
                        {"fewestHeld", fewestHeld},
                        {"meanHeld", samples ? heldSum / samples : 0},
                        {"opened", besiegers.opened.load()},
                        {"closedByServer", besiegers.closedByServer.load()},
                        {"failedToOpen", besiegers.failedToOpen.load()}};
    figures["residentMB"] = resident;
    figures["load"] = machineLoad();
    return figures;
}

Figures slowReaders(const ServerProcess& server, int readers, std::chrono::seconds time) {
    const auto largest = largestRecordRead(server);
    const std::string& path = largest.first;
    const std::size_t replyBytes = largest.second;
    constexpr int openers = 8;
    std::vector<std::unique_ptr<SlowReader>> connections(static_cast<std::size_t>(readers));
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < openers; ++thread) {
            threads.emplace_back([&, thread] {
                for (int index = thread; index < readers; index += openers)
                    connections[index] =
                        std::make_unique<SlowReader>(server, path, index % Crowd{}.addresses);
            });
        }
    }
    double resident = 0;
    const Clock::time_point end = Clock::now() + time;
    std::future<Figures> honest = std::async(std::launch::async, askHonestly, std::cref(server), end);
    while (Clock::now() < end) {
        resident = std::max(resident, residentMegabytes(server));
        std::this_thread::sleep_for(500ms);
    }
    std::map<std::string, int> statuses;
    for (auto& connection : connections) {
        if (!connection->isSent())
            ++statuses["notSent"];
        else
            ++statuses[std::to_string(connection->status())];
    }
    return {{"readers", readers},     {"replyBytes", replyBytes}, {"statuses", statuses},
            {"honest", honest.get()}, {"residentMB", resident},   {"load", machineLoad()}};
}

Figures measureSiege(std::chrono::seconds siegeTime, std::chrono::seconds updateTime) {
    constexpr int players = 10'000;
    constexpr int readers = 3'000;
    raiseOpenFileLimit();
    support::ServerProcess server;
    server.stop();
    addPlayers(*server.connectToDatabase(), players);
    sync();
    server.start();

    Figures figures = {{"siege", siege(server, Crowd{}, siegeTime)}};
    figures["slowReaders"] = slowReaders(server, readers, std::min(siegeTime, std::chrono::seconds(20)));
    figures["bareSqliteCommits"] = bareSqliteCommits(updateTime);
    figures["updates"] = wholeRecordUpdates({&server}, players, updateTime);
    figures["updates"]["ratioToBareSqlite"] =
        rounded(figures["updates"]["perSecond"].get<double>() /
                figures["bareSqliteCommits"]["perSecond"].get<double>());
    figures["peakResidentMB"] = peakResidentMegabytes(server);
    return figures;
}

}  // namespace bench
