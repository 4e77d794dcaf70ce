/*
 * Adds up the bytes of unfinished requests for each socket and picks the connections to cut when
 * the sum passes the limit. The ordered set mirrors the counts that are not zero, so the largest
 * stands at its end. The counts, the set and the total must change together.
 */
#include "server/unfinished_requests.h"

namespace server {

std::vector<int> UnfinishedRequests::received(int socket, std::size_t bytes) {
    Entry& entry = entries_[socket];
    // A cut socket stays marked until closed(), so its late pieces count for nothing.
    if (entry.isCut || bytes == 0) return {};
    // This runs for each piece that a connection receives, so the node is moved rather than made anew.
    auto node = bySize_.extract({entry.bytes, socket});
    entry.bytes += bytes;
    total_ += bytes;
    if (node.empty()) {
        bySize_.emplace(entry.bytes, socket);
    } else {
        node.value().first = entry.bytes;
        bySize_.insert(std::move(node));
    }

    std::vector<int> cut;
    // With a limit of 100 and sockets holding 60 and 50, the 60 is cut and 50 remain.
    while (total_ > limit_ && !bySize_.empty()) {
        const int largest = bySize_.rbegin()->second;
        Entry& victim = entries_.at(largest);
        release(largest, victim);
        victim.isCut = true;
        cut.push_back(largest);
    }
    return cut;
}

void UnfinishedRequests::answered(int socket) {
    if (const auto found = entries_.find(socket); found != entries_.end()) release(socket, found->second);
}

void UnfinishedRequests::closed(int socket) {
    const auto found = entries_.find(socket);
    if (found == entries_.end()) return;
    release(socket, found->second);
    entries_.erase(found);
}

void UnfinishedRequests::release(int socket, Entry& entry) {
    if (entry.bytes == 0) return;
    bySize_.erase({entry.bytes, socket});
    total_ -= entry.bytes;
    entry.bytes = 0;
}

}  // namespace server
