// Which connections the server holds, who holds them, and how long each has kept the server waiting. It
// decides whom to let in, whom to close for being too slow, and whom to close to make room.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace server {

// Who is behind a connection, as far as limits go. One IPv4 address is one caller; so is one /64 of IPv6,
// the smallest network that a provider hands out. An IPv4 address seen through an IPv6 socket is IPv4.
struct Caller {
    int family = 0;
    std::uint64_t bits = 0;
    bool operator==(const Caller&) const = default;
    bool operator<(const Caller& other) const {
        return std::tie(family, bits) < std::tie(other.family, other.bits);
    }
};

Caller callerAt(const sockaddr* address);

class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::size_t connections;
        std::size_t perCaller;
        std::size_t keptAlive;     // waiting for a next request
        Clock::duration greeting;  // from connecting to a whole first request, the TLS handshake included
        Clock::duration greetingSpread;  // the greeting of each lasts up to this much longer
        Clock::duration keepAlive;       // from an answer to the whole next request
    };

    explicit ConnectionTable(Limits limits) : limits_(limits) {}

    bool mayConnect(const Caller& caller) const;
    // Gives the sockets to close so that the table is not over its limit again.
    [[nodiscard]] std::vector<int> opened(int socket, const Caller& caller, Clock::time_point now);
    void closed(int socket);
    // The server works on a request, which is not the caller's time.
    void serving(int socket);
    // Gives the sockets to close so that not too many wait for a next request.
    [[nodiscard]] std::vector<int> answered(int socket, Clock::time_point now);
    // The sockets whose time is up; they are no longer waited for.
    [[nodiscard]] std::vector<int> overdue(Clock::time_point now);

    std::size_t size() const { return entries_.size(); }

private:
    enum class Wait { greeting, keepAlive, none, closing };
    using Queue = std::set<std::pair<Clock::time_point, int>>;

    struct Entry {
        Caller caller;
        Wait wait = Wait::greeting;
        Clock::time_point since;
    };

    Queue& queueOf(Wait wait) { return wait == Wait::greeting ? greeting_ : keepAlive_; }
    void stopWaiting(int socket, Entry& entry);
    void condemn(int socket, Entry& entry);
    void wait(int socket, Entry& entry, Wait wait, Clock::time_point now);
    Clock::duration spreadOf(Clock::time_point since, int socket) const;

    Limits limits_;
    std::map<int, Entry> entries_;
    std::map<Caller, std::size_t> perCaller_;
    std::size_t closing_ = 0;  // told to close, and not closed yet
    // Oldest first.
    Queue greeting_;
    Queue keepAlive_;
};

}  // namespace server
