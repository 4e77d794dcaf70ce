#include "server/https_server.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "server/connection_table.h"
#include "server/log.h"
#include "server/owned.h"
#include "server/pause.h"
#include "server/request_head_check.h"
#include "server/work_pool.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Room for a statement of 64 KB even when every byte of it is escaped. A longer request is answered 414.
constexpr std::size_t bytesPerConnection = std::size_t{256} * 1024;
constexpr std::size_t maxConnectionsPerCaller = 250;
// After its first request a connection keeps the whole of its buffer, bytesPerConnection, until it closes:
// the library clears all of it for the next request. 400 of them hold 100 MB.
constexpr std::size_t maxKeptAlive = 400;
constexpr unsigned eventLoops = 8;
// Enough that many writes wait for the disk together, which is what makes SQLite fast.
constexpr unsigned workerThreads = 64;
// About 300 replies of the largest record.
constexpr std::size_t maxHeldReplyBytes = std::size_t{96} << 20;
constexpr std::size_t smallReplyBytes = std::size_t{16} << 10;
constexpr std::size_t replyPieceBytes = std::size_t{16} << 10;
constexpr const char* tlsVersions = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

struct NumericAddress {
    std::string host;
    unsigned port;
};

NumericAddress numeric(const sockaddr* address) {
    const socklen_t size = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (getnameinfo(address, size, host.data(), host.size(), port.data(), port.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        throw std::runtime_error("a socket has no address");
    }
    // How an IPv6 socket shows a caller who uses IPv4.
    constexpr std::string_view mapped = "::ffff:";
    std::string_view text = host.data();
    if (text.starts_with(mapped) && text.find('.') != std::string_view::npos)
        text.remove_prefix(mapped.size());
    return {std::string(text), static_cast<unsigned>(std::stoul(port.data()))};
}

// What the event loop takes from a request before a worker answers it, and the answer.
struct Exchange {
    std::string path;
    std::string callerAddress;
    std::vector<std::pair<std::string, std::string>> parameters;
    bool isDispatched = false;
    std::optional<Response> response;

    Request request() const {
        const auto parameter = [this](std::string_view name) {
            for (const auto& [key, value] : parameters) {
                if (key == name) return std::string_view(value);
            }
            return std::string_view();
        };
        return {path, callerAddress, parameter};
    }
};

std::unique_ptr<Exchange> exchangeOf(MHD_Connection* connection, const char* path) {
    auto exchange = std::make_unique<Exchange>();
    exchange->path = path;
    const sockaddr* caller =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    exchange->callerAddress = numeric(caller).host;
    MHD_get_connection_values_n(
        connection, MHD_GET_ARGUMENT_KIND,
        [](void* parameters, MHD_ValueKind /*kind*/, const char* key, std::size_t keySize, const char* value,
           std::size_t valueSize) {
            static_cast<Exchange*>(parameters)
                ->parameters.emplace_back(std::string(key, keySize),
                                          value ? std::string(value, valueSize) : std::string());
            return MHD_YES;
        },
        exchange.get());
    return exchange;
}

int socketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

gnutls_session_t sessionOf(MHD_Connection* connection) {
    return static_cast<gnutls_session_t>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_GNUTLS_SESSION)->tls_session);
}

// The files that the process may open, less those that the database, the logs and the loops need.
std::size_t connectionsThatFit() {
    constexpr rlim_t reserve = 256;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 60'000;
    return files.rlim_cur > 2 * reserve ? files.rlim_cur - reserve : files.rlim_cur / 2;
}

}  // namespace

Listener listenOn(const std::string& host, unsigned port) {
    const std::string failure = fmt::format("cannot listen on {}:{}", host, port);
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error(fmt::format("{}: {}", failure, gai_strerror(status)));
    }
    const Owned<addrinfo, freeaddrinfo> address(found);

    const int listening = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    if (listening < 0 || setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listening, address->ai_addr, address->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, address->ai_addr, &address->ai_addrlen) != 0) {
        const int error = errno;
        close(listening);
        throw std::system_error(error, std::generic_category(), failure);
    }
    const NumericAddress bound = numeric(address->ai_addr);
    return {listening, bound.port, bound.host == "0.0.0.0" || bound.host == "::"};
}

class HttpsServer::Daemon {
public:
    Daemon(Listener listener, Certificate certificate, std::chrono::seconds patience, Handler handler,
           Capacity capacity)
        : certificate_(std::move(certificate)),
          handler_(std::move(handler)),
          table_(limitsFor(capacity, patience)) {
        limitUnfinishedRequests(capacity.unfinishedRequestBytes);
        // The library splits its limit evenly among the loops and hands each new connection to a loop by
        // the number of its socket, so a loop can be full while others have room. The table and the limit on
        // open files bound the connections; the library's own limit only must never refuse one.
        const auto connections = static_cast<unsigned>(connectionsThatFit() * eventLoops);
        const unsigned flags = MHD_USE_TLS | MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME |
                               MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET;
        // clang-format off
        running_.reset(MHD_start_daemon(flags, 0, onAccept, this, onRequest, this,
            MHD_OPTION_THREAD_POOL_SIZE, eventLoops,
            MHD_OPTION_HTTPS_MEM_CERT, certificate_.chain.c_str(),
            MHD_OPTION_HTTPS_MEM_KEY, certificate_.key.c_str(),
            MHD_OPTION_HTTPS_PRIORITIES, tlsVersions,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, bytesPerConnection,
            MHD_OPTION_CONNECTION_LIMIT, connections,
            MHD_OPTION_NOTIFY_CONNECTION, onConnection, this,
            MHD_OPTION_NOTIFY_COMPLETED, onCompleted, this,
            MHD_OPTION_END));
        // clang-format on
        if (!running_) throw std::runtime_error("cannot start HTTPS: check the certificate and its key");
        acceptor_ = std::jthread([this, listening = listener.socket](const std::stop_token& stop) {
            acceptUntil(listening, stop);
        });
        watcher_ = std::jthread([this](const std::stop_token& stop) {
            while (pauseFor(std::chrono::milliseconds(250), stop)) closeOverdue();
        });
    }

    ~Daemon() {
        acceptor_ = {};
        watcher_ = {};
        // Suspended connections must be resumed before the loops stop.
        workers_.stop();
        running_.reset();
    }

private:
    static std::size_t tableLimit(Capacity capacity) {
        if (capacity.connections > 0) return capacity.connections;
        const std::size_t fit = connectionsThatFit();
        return fit - fit / 32;
    }

    static ConnectionTable::Limits limitsFor(Capacity capacity, std::chrono::seconds patience) {
        return {.connections = tableLimit(capacity),
                .perCaller = maxConnectionsPerCaller,
                .keptAlive = maxKeptAlive,
                .greeting = capacity.greeting,
                .greetingSpread = capacity.greeting / 5,
                .keepAlive = patience};
    }

    // The library takes at most a few connections at each turn of a loop, so that a crowd which connects
    // again at once fills the queue of the listening socket, and an honest caller waits a second for the
    // next try of the kernel. This thread does nothing else.
    void acceptUntil(int listening, const std::stop_token& stop) {
        pollfd waiting{.fd = listening, .events = POLLIN};
        while (!stop.stop_requested()) {
            if (poll(&waiting, 1, 250) <= 0) continue;
            for (;;) {
                sockaddr_storage address{};
                socklen_t size = sizeof address;
                const int socket = accept4(listening, reinterpret_cast<sockaddr*>(&address), &size,
                                           SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (socket < 0) {
                    // Out of files: the connections that are closing give some back soon.
                    if (errno == EMFILE || errno == ENFILE)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    break;
                }
                // Closes the socket when it is not taken.
                MHD_add_connection(running_.get(), socket, reinterpret_cast<sockaddr*>(&address), size);
            }
        }
        close(listening);
    }

    static MHD_Result onAccept(void* self, const sockaddr* address, socklen_t /*size*/) {
        auto& daemon = *static_cast<Daemon*>(self);
        const std::lock_guard lock(daemon.tableMutex_);
        return daemon.table_.mayConnect(callerAt(address)) ? MHD_YES : MHD_NO;
    }

    static void onConnection(void* self, MHD_Connection* connection, void** /*context*/,
                             MHD_ConnectionNotificationCode event) {
        auto& daemon = *static_cast<Daemon*>(self);
        const int socket = socketOf(connection);
        // The library closes a socket only after telling of it, so under the lock each is still the one
        // that the table means.
        const gnutls_session_t session = sessionOf(connection);
        if (event == MHD_CONNECTION_NOTIFY_STARTED)
            watchSession(session, socket);
        else
            forgetSession(session);
        const std::lock_guard lock(daemon.tableMutex_);
        if (event != MHD_CONNECTION_NOTIFY_STARTED) return daemon.table_.closed(socket);
        const sockaddr* caller =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
        for (const int evicted : daemon.table_.opened(socket, callerAt(caller), Clock::now()))
            shutdown(evicted, SHUT_RDWR);
    }

    // Called once with the headers, then for each piece of a body, and once more at the request's end;
    // again after the connection is resumed. Answering before the end closes the connection.
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* /*body*/, std::size_t* bodySize,
                                void** context) {
        auto& daemon = *static_cast<Daemon*>(self);
        if (std::string_view(method) != MHD_HTTP_METHOD_GET) {
            return daemon.respond(connection, daemon.hold({.status = MHD_HTTP_METHOD_NOT_ALLOWED,
                                                           .body = "Only GET is served.\n"}));
        }
        if (!*context) {
            *context = exchangeOf(connection, path).release();
            return MHD_YES;
        }
        auto* exchange = static_cast<Exchange*>(*context);
        if (*bodySize > 0) {
            *bodySize = 0;
            return MHD_YES;
        }
        if (exchange->response) {
            const MHD_Result queued = daemon.respond(connection, std::move(*exchange->response));
            exchange->response.reset();
            return queued;
        }
        if (exchange->isDispatched) return MHD_YES;
        exchange->isDispatched = true;
        daemon.dispatch(connection, exchange);
        return MHD_YES;
    }

    static void onCompleted(void* self, MHD_Connection* /*connection*/, void** context,
                            MHD_RequestTerminationCode /*code*/) {
        const auto* exchange = static_cast<Exchange*>(*context);
        // A reply that was made for a caller who left before it was sent.
        if (exchange && exchange->response)
            static_cast<Daemon*>(self)->heldReplyBytes_ -= exchange->response->body.size();
        delete exchange;
        *context = nullptr;
    }

    void dispatch(MHD_Connection* connection, Exchange* exchange) {
        {
            // The time that the server itself takes is not the caller's fault.
            const std::lock_guard lock(tableMutex_);
            table_.serving(socketOf(connection));
        }
        MHD_suspend_connection(connection);
        const bool isPosted = workers_.post([this, connection, exchange] {
            exchange->response = hold(answer(*exchange));
            MHD_resume_connection(connection);
        });
        // The server is stopping.
        if (!isPosted) {
            exchange->response = hold(busy());
            MHD_resume_connection(connection);
        }
    }

    Response answer(const Exchange& exchange) {
        try {
            return handler_(exchange.request());
        } catch (const std::exception& error) {
            logProblem(error.what());
            return busy();
        }
    }

    static Response busy() {
        return {.status = MHD_HTTP_SERVICE_UNAVAILABLE, .body = "Please try again later.\n"};
    }

    struct HeldReply {
        Daemon* daemon;
        std::string body;
    };

    // A reply stays in memory from when it is made until the caller has taken it, so the server holds only
    // so many bytes of them at once. A small reply always fits. What is held is let go by releaseReply().
    Response hold(Response response) {
        const std::size_t size = response.body.size();
        if (heldReplyBytes_.fetch_add(size) + size > maxHeldReplyBytes && size > smallReplyBytes) {
            heldReplyBytes_ -= size;
            response = busy();
            heldReplyBytes_ += response.body.size();
        }
        return response;
    }

    MHD_Result respond(MHD_Connection* connection, Response response) {
        requestAnswered(sessionOf(connection));
        {
            const std::lock_guard lock(tableMutex_);
            for (const int evicted : table_.answered(socketOf(connection), Clock::now()))
                shutdown(evicted, SHUT_RDWR);
        }
        const std::size_t size = response.body.size();
        // Read piece by piece: a reply given whole would be copied into the connection's own buffer, which
        // then stays in memory for as long as the connection lasts.
        auto* held = new HeldReply{this, std::move(response.body)};
        const Owned<MHD_Response, MHD_destroy_response> message(MHD_create_response_from_callback(
            held->body.size(), replyPieceBytes, readReply, held, releaseReply));
        if (!message) {
            releaseReply(held);
            return MHD_NO;
        }
        MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType);
        MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
        // Sending a large reply fills the connection's buffer, whose pages then stay in memory as long as the
        // connection does. Such replies are rare, so the connection ends with one.
        if (size > smallReplyBytes)
            MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONNECTION, "close");
        return MHD_queue_response(connection, response.status, message.get());
    }

    static ssize_t readReply(void* reply, std::uint64_t from, char* piece, std::size_t room) {
        const std::string& body = static_cast<HeldReply*>(reply)->body;
        const std::size_t count = body.copy(piece, room, from);
        return count ? static_cast<ssize_t>(count) : MHD_CONTENT_READER_END_OF_STREAM;
    }

    static void releaseReply(void* reply) {
        auto* held = static_cast<HeldReply*>(reply);
        held->daemon->heldReplyBytes_ -= held->body.size();
        delete held;
    }

    void closeOverdue() {
        const std::lock_guard lock(tableMutex_);
        for (const int socket : table_.overdue(Clock::now())) shutdown(socket, SHUT_RDWR);
    }

    Certificate certificate_;
    Handler handler_;
    std::mutex tableMutex_;
    ConnectionTable table_;
    std::atomic<std::size_t> heldReplyBytes_ = 0;
    WorkPool workers_{workerThreads};
    Owned<MHD_Daemon, MHD_stop_daemon> running_;
    std::jthread acceptor_;
    std::jthread watcher_;
};

HttpsServer::HttpsServer(Listener listener, Certificate certificate, std::chrono::seconds patience,
                         Handler handler, Capacity capacity)
    : daemon_(std::make_unique<Daemon>(listener, std::move(certificate), patience, std::move(handler),
                                       capacity)) {}

HttpsServer::~HttpsServer() = default;

}  // namespace server
