// Serves HTTPS GET requests. A few event loops hold every connection, and a pool of workers carries out
// the requests, so that a connection costs a thread only while the server works on its request, and one
// that is slow or waits for the database holds up no other.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/certificate.h"

namespace server {

struct Request {
    std::string_view path;
    std::string callerAddress;
    // A decoded parameter of the query; empty when it is missing.
    std::function<std::string_view(std::string_view name)> parameter;
};

struct Response {
    unsigned status = 200;
    const char* contentType = "text/plain; charset=utf-8";
    std::string body;
};

// A socket that is bound and listening. Connections wait in it until an HttpsServer takes it over.
struct Listener {
    int socket = -1;
    unsigned port = 0;
    bool isOnEveryAddress = false;
};

// Port 0 picks a free one. Throws when the address cannot be had.
Listener listenOn(const std::string& host, unsigned port);

struct Capacity {
    // How many connections are held at most. 0: as many as the limit on open files leaves room for.
    unsigned connections = 0;
    // From connecting to the whole first request, the TLS handshake included.
    std::chrono::seconds greeting{5};
    // The bytes of unfinished requests on all connections together; past them, the connection that holds
    // the most is closed. docs/server.md gives the reason for this number.
    std::size_t unfinishedRequestBytes = std::size_t{32} << 20;
};

class HttpsServer {
public:
    using Handler = std::function<Response(const Request&)>;

    // A connection that takes longer than `patience` to bring its next request is closed. When the server
    // is full, a new connection closes the one that has kept it waiting longest.
    HttpsServer(Listener listener, Certificate certificate, std::chrono::seconds patience, Handler handler,
                Capacity capacity = {});
    // Waits for the handlers that are running.
    ~HttpsServer();

private:
    class Daemon;
    std::unique_ptr<Daemon> daemon_;
};

}  // namespace server
