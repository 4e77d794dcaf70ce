#include "server/https_server.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "server/log.h"
#include "server/owned.h"
#include "server/pause.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Room for a statement of 64 KB even when every byte of it is escaped. A longer request is answered 414.
constexpr std::size_t bytesPerConnection = std::size_t{256} * 1024;
constexpr unsigned maxConnections = 4000;
constexpr unsigned maxConnectionsPerAddress = 250;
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

Request requestOn(MHD_Connection* connection, const char* path) {
    const auto parameter = [connection](std::string_view name) {
        const char* value = nullptr;
        std::size_t size = 0;
        MHD_lookup_connection_value_n(connection, MHD_GET_ARGUMENT_KIND, name.data(), name.size(), &value,
                                      &size);
        return value ? std::string_view(value, size) : std::string_view();
    };
    const sockaddr* caller =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    return {path, numeric(caller).host, parameter};
}

MHD_Result respond(MHD_Connection* connection, Response response) {
    const Owned<MHD_Response, MHD_destroy_response> message(
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY));
    if (!message) return MHD_NO;
    MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONTENT_TYPE, response.contentType);
    MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    return MHD_queue_response(connection, response.status, message.get());
}

// Closes the connections that keep the server waiting. The library's own time-out would not do: it starts
// again with every byte, so a caller who sends one now and then could keep a connection for ever.
class Deadlines {
public:
    explicit Deadlines(Clock::duration patience)
        : patience_(patience), watcher_([this](const std::stop_token& stop) {
              while (pauseFor(std::chrono::milliseconds(250), stop)) closeOverdue();
          }) {}

    void start(MHD_Connection* connection) {
        const std::lock_guard lock(mutex_);
        deadlines_[socketOf(connection)] = Clock::now() + patience_;
    }

    void cancel(MHD_Connection* connection) {
        const std::lock_guard lock(mutex_);
        deadlines_.erase(socketOf(connection));
    }

private:
    static int socketOf(MHD_Connection* connection) {
        return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    }

    void closeOverdue() {
        const std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        for (const auto& [socket, deadline] : deadlines_) {
            if (deadline < now) shutdown(socket, SHUT_RDWR);
        }
    }

    Clock::duration patience_;
    std::mutex mutex_;
    std::map<int, Clock::time_point> deadlines_;
    std::jthread watcher_;
};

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
    Daemon(Listener listener, Certificate certificate, std::chrono::seconds patience, Handler handler)
        : certificate_(std::move(certificate)), handler_(std::move(handler)), deadlines_(patience) {
        const unsigned flags =
            MHD_USE_TLS | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC;
        // clang-format off
        running_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, onRequest, this,
            MHD_OPTION_LISTEN_SOCKET, listener.socket,
            MHD_OPTION_HTTPS_MEM_CERT, certificate_.chain.c_str(),
            MHD_OPTION_HTTPS_MEM_KEY, certificate_.key.c_str(),
            MHD_OPTION_HTTPS_PRIORITIES, tlsVersions,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, bytesPerConnection,
            MHD_OPTION_CONNECTION_LIMIT, maxConnections,
            MHD_OPTION_PER_IP_CONNECTION_LIMIT, maxConnectionsPerAddress,
            MHD_OPTION_NOTIFY_CONNECTION, onConnection, this,
            MHD_OPTION_END));
        // clang-format on
        if (!running_) throw std::runtime_error("cannot start HTTPS: check the certificate and its key");
    }

private:
    static void onConnection(void* self, MHD_Connection* connection, void** /*context*/,
                             MHD_ConnectionNotificationCode event) {
        Deadlines& deadlines = static_cast<Daemon*>(self)->deadlines_;
        if (event == MHD_CONNECTION_NOTIFY_STARTED) return deadlines.start(connection);
        deadlines.cancel(connection);
    }

    // Called once with the headers, then for each piece of a body, and once more at the request's end.
    // Answering before that end closes the connection.
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* /*body*/, std::size_t* bodySize,
                                void** context) {
        if (std::string_view(method) != MHD_HTTP_METHOD_GET) {
            return respond(connection,
                           {.status = MHD_HTTP_METHOD_NOT_ALLOWED, .body = "Only GET is served.\n"});
        }
        if (!*context || *bodySize > 0) {
            *context = self;
            *bodySize = 0;
            return MHD_YES;
        }
        return respond(connection, static_cast<Daemon*>(self)->answer(connection, path));
    }

    Response answer(MHD_Connection* connection, const char* path) {
        // The time that the server itself takes is not the caller's fault.
        deadlines_.cancel(connection);
        Response response;
        try {
            response = handler_(requestOn(connection, path));
        } catch (const std::exception& error) {
            logProblem(error.what());
            response = {.status = MHD_HTTP_SERVICE_UNAVAILABLE, .body = "Please try again later.\n"};
        }
        deadlines_.start(connection);
        return response;
    }

    Certificate certificate_;
    Handler handler_;
    Deadlines deadlines_;
    Owned<MHD_Daemon, MHD_stop_daemon> running_;
};

HttpsServer::HttpsServer(Listener listener, Certificate certificate, std::chrono::seconds patience,
                         Handler handler)
    : daemon_(std::make_unique<Daemon>(listener, std::move(certificate), patience, std::move(handler))) {}

HttpsServer::~HttpsServer() = default;

}  // namespace server
