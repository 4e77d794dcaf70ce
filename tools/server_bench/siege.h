// The server under a crowd of callers who hold connections and never finish a request, while an honest one
// asks for rankings. Every caller is on loopback, and every loop ends by itself.
#pragma once

#include <chrono>

#include "server_bench/measurements.h"

namespace bench {

struct Crowd {
    int silent = 15'000;     // connect and send nothing
    int handshakes = 2'000;  // send a TLS greeting and no more
    int trickles = 2'000;    // send a TLS greeting one byte a second
    int addresses = 400;     // of 127.0.0.0/8, shared among them all
};

// Clients need a file for each socket, far beyond the usual soft limit.
void raiseOpenFileLimit();

// The crowd holds on for that long, connecting again whenever the server closes one of its connections.
// The honest caller asks on a new connection each time.
Figures siege(const support::ServerProcess& server, const Crowd& crowd, std::chrono::seconds time);

// So many callers ask for the largest record there is and read its reply only a few bytes a second.
Figures slowReaders(const support::ServerProcess& server, int readers, std::chrono::seconds time);

// All of the above on one SQLite server, and whole-record updates beside bare SQLite's commits in the
// same run: `updateTime` for each of those, `siegeTime` for the siege.
Figures measureSiege(std::chrono::seconds siegeTime, std::chrono::seconds updateTime);

}  // namespace bench
