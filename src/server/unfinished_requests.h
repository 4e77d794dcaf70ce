// How many bytes of the request in progress each connection holds, so that their total across connections
// stays bounded. Past the limit the connection that holds the most is cut: it frees the most, and a caller
// with an ordinary small request is not the one.
#pragma once

#include <cstddef>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

class UnfinishedRequests {
public:
    explicit UnfinishedRequests(std::size_t limit) : limit_(limit) {}

    void limitTo(std::size_t limit) { limit_ = limit; }
    // Gives the sockets to cut, perhaps this one, so that the total is within the limit again. A cut
    // connection is counted no more.
    [[nodiscard]] std::vector<int> received(int socket, std::size_t bytes);
    // The request was answered: the next one counts from nothing.
    void answered(int socket);
    void closed(int socket);

    std::size_t total() const { return total_; }

private:
    struct Entry {
        std::size_t bytes = 0;
        bool isCut = false;
    };

    void release(int socket, Entry& entry);

    std::size_t limit_;
    std::size_t total_ = 0;
    std::unordered_map<int, Entry> entries_;
    // Those that hold any bytes, fewest first.
    std::set<std::pair<std::size_t, int>> bySize_;
};

}  // namespace server
