/*
 * Keeps the state of each open socket and picks those to close, but closes none itself: it returns
 * their numbers and the caller shuts them down. opened() starts the wait for a first request,
 * serving() stops the clock, answered() starts the wait for the next request, and closed() removes
 * the entry. A waiting socket stands in one of two queues ordered by time. One picked for closing
 * leaves its queue but stays in the table until closed(). Nothing here locks, so callers on
 * several threads must take turns.
 */
#include "server/connection_table.h"

#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace server {
namespace {

std::uint64_t bigEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t number = 0;
    for (std::size_t index = 0; index < count; ++index) number = number << 8 | bytes[index];
    return number;
}

}  // namespace

Caller callerAt(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, address, sizeof ipv4);
        return {AF_INET, bigEndian(reinterpret_cast<const std::uint8_t*>(&ipv4.sin_addr), 4)};
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, address, sizeof ipv6);
        const std::uint8_t* bytes = ipv6.sin6_addr.s6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) return {AF_INET, bigEndian(bytes + 12, 4)};
        return {AF_INET6, bigEndian(bytes, 8)};
    }
    return {address->sa_family, 0};
}

// Connections that are closing still count, as the number falls only in closed().
bool ConnectionTable::mayConnect(const Caller& caller) const {
    const auto found = perCaller_.find(caller);
    return found == perCaller_.end() || found->second < limits_.perCaller;
}

std::vector<int> ConnectionTable::opened(int socket, const Caller& caller, Clock::time_point now) {
    // The system reuses socket numbers. An entry left under this one must go first, or its place
    // in a queue and its caller's count would stay behind.
    if (entries_.contains(socket)) closed(socket);
    Entry& entry = entries_[socket];
    entry.caller = caller;
    ++perCaller_[caller];
    wait(socket, entry, Wait::greeting, now);

    // Those who have kept the server waiting longest, for a first request or the next one, make room.
    std::vector<int> evicted;
    // Those already closing are not counted, or others would be evicted in their place. With a
    // limit of 100, 103 entries and 2 closing, 101 remain and one is evicted.
    while (entries_.size() - closing_ > limits_.connections) {
        Queue* oldest = &greeting_;
        if (greeting_.empty() || (!keepAlive_.empty() && *keepAlive_.begin() < *greeting_.begin()))
            oldest = &keepAlive_;
        // The newcomer is never its own victim, and sockets being served are in no queue, so the
        // table can stay over its limit for a while.
        if (oldest->empty() || oldest->begin()->second == socket) break;
        const int victim = oldest->begin()->second;
        condemn(victim, entries_.at(victim));
        evicted.push_back(victim);
    }
    return evicted;
}

void ConnectionTable::closed(int socket) {
    const auto found = entries_.find(socket);
    if (found == entries_.end()) return;
    stopWaiting(socket, found->second);
    if (const auto count = perCaller_.find(found->second.caller); --count->second == 0)
        perCaller_.erase(count);
    entries_.erase(found);
}

void ConnectionTable::serving(int socket) {
    const auto found = entries_.find(socket);
    // A closing socket keeps that state, or closing_ would drop before the socket is gone.
    if (found != entries_.end() && found->second.wait != Wait::closing) stopWaiting(socket, found->second);
}

std::vector<int> ConnectionTable::answered(int socket, Clock::time_point now) {
    const auto found = entries_.find(socket);
    if (found == entries_.end() || found->second.wait == Wait::closing) return {};
    wait(socket, found->second, Wait::keepAlive, now);
    std::vector<int> evicted;
    while (keepAlive_.size() > limits_.keptAlive) {
        const int oldest = keepAlive_.begin()->second;
        condemn(oldest, entries_.at(oldest));
        evicted.push_back(oldest);
    }
    return evicted;
}

std::vector<int> ConnectionTable::overdue(Clock::time_point now) {
    std::vector<int> late;
    while (!keepAlive_.empty() && keepAlive_.begin()->first + limits_.keepAlive < now) {
        const int socket = keepAlive_.begin()->second;
        condemn(socket, entries_.at(socket));
        late.push_back(socket);
    }
    // Those who connected together are not all closed together, or they would all come back at once.
    std::vector<int> due;
    // Collected first and condemned afterwards, because condemn() erases from the set that this
    // loop walks.
    for (const auto& [since, socket] : greeting_) {
        // The spread only adds time and the rest of the queue is younger, so nobody further on can
        // be due.
        if (since + limits_.greeting >= now) break;
        if (since + limits_.greeting + spreadOf(since, socket) < now) due.push_back(socket);
    }
    for (const int socket : due) condemn(socket, entries_.at(socket));
    late.insert(late.end(), due.begin(), due.end());
    return late;
}

// Computed from the entry's own time and socket, so each call finds the same deadline without
// storing it. A spread of 4 seconds gives 0 to 3999 ms.
ConnectionTable::Clock::duration ConnectionTable::spreadOf(Clock::time_point since, int socket) const {
    const auto spread = std::chrono::duration_cast<std::chrono::milliseconds>(limits_.greetingSpread).count();
    if (spread <= 0) return {};
    const auto seed = static_cast<std::uint64_t>(since.time_since_epoch().count()) ^
                      static_cast<std::uint64_t>(socket) * 0x9E3779B97F4A7C15U;
    return std::chrono::milliseconds(
        static_cast<long>((seed * 0xBF58476D1CE4E5B9U >> 33) % static_cast<std::uint64_t>(spread)));
}

// Must run before entry.since or entry.wait changes: together they tell which queue holds the
// socket and under which key.
void ConnectionTable::stopWaiting(int socket, Entry& entry) {
    if (entry.wait == Wait::closing) --closing_;
    if (entry.wait == Wait::greeting || entry.wait == Wait::keepAlive)
        queueOf(entry.wait).erase({entry.since, socket});
    entry.wait = Wait::none;
}

void ConnectionTable::condemn(int socket, Entry& entry) {
    stopWaiting(socket, entry);
    entry.wait = Wait::closing;
    ++closing_;
}

void ConnectionTable::wait(int socket, Entry& entry, Wait wait, Clock::time_point now) {
    stopWaiting(socket, entry);
    entry.wait = wait;
    entry.since = now;
    queueOf(wait).emplace(now, socket);
}

}  // namespace server
