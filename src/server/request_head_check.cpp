#include "server/request_head_check.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/unfinished_requests.h"

namespace server {
namespace {

// The game sends a handful; a query of thousands would only run the library out of room to list them.
constexpr std::size_t maxParameters = 256;
constexpr int maxBlankLines = 2;
// Past this the library itself answers 414.
constexpr std::size_t longestLookedAt = std::size_t{256} * 1024;

constexpr std::string_view badRequest =
    "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 13\r\n"
    "Connection: close\r\n\r\nBad request.\n";

bool isToken(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

bool isGoodRequestLine(std::string_view line) {
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == std::string_view::npos || first == last) return false;
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    if (!isToken(line.substr(0, first)) || target.empty() || target.find(' ') != std::string_view::npos)
        return false;
    if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.') return false;
    const std::size_t query = target.find('?');
    const std::size_t parameters =
        query == std::string_view::npos ? 0 : 1 + std::ranges::count(target.substr(query), '&');
    return parameters <= maxParameters;
}

struct Session {
    int socket;
    bool isHeadLookedAt = true;
    std::string head;  // of the first request, while it is looked at
};

struct Watched {
    std::mutex mutex;
    std::unordered_map<gnutls_session_t, Session> sessions;
    UnfinishedRequests requests{std::numeric_limits<std::size_t>::max()};
};

Watched& watched() {
    static Watched sessions;
    return sessions;
}

using Receive = ssize_t (*)(gnutls_session_t, void*, std::size_t);
using Send = ssize_t (*)(gnutls_session_t, const void*, std::size_t);

}  // namespace

std::optional<bool> isBadRequestHead(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return true;
    int blankLines = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) {
            if (!isGoodRequestLine(line)) return true;
            // The rest of the head is the library's to judge, once it has been seen whole for NUL bytes.
            const std::string_view rest = bytes.substr(end);
            if (rest.find("\n\r\n") == std::string_view::npos && rest.find("\n\n") == std::string_view::npos)
                return std::nullopt;
            return false;
        }
        if (++blankLines > maxBlankLines) return true;
        bytes.remove_prefix(end + 1);
    }
    return std::nullopt;
}

void watchSession(gnutls_session_t session, int socket) {
    const std::lock_guard lock(watched().mutex);
    watched().sessions.insert_or_assign(session, Session{.socket = socket});
}

void requestAnswered(gnutls_session_t session) {
    const std::lock_guard lock(watched().mutex);
    if (const auto found = watched().sessions.find(session); found != watched().sessions.end())
        watched().requests.answered(found->second.socket);
}

void forgetSession(gnutls_session_t session) {
    const std::lock_guard lock(watched().mutex);
    const auto found = watched().sessions.find(session);
    if (found == watched().sessions.end()) return;
    watched().requests.closed(found->second.socket);
    watched().sessions.erase(found);
}

void limitUnfinishedRequests(std::size_t bytes) {
    const std::lock_guard lock(watched().mutex);
    watched().requests.limitTo(bytes);
}

}  // namespace server

// Stands in for the TLS library's own function, which it calls, so that the bytes of a watched session are
// counted and looked at before the HTTP library gets them. Other sessions, such as those of mail, pass
// untouched.
extern "C" ssize_t gnutls_record_recv(gnutls_session_t session, void* data, std::size_t size) {
    using namespace server;
    static const auto receive = reinterpret_cast<Receive>(dlsym(RTLD_NEXT, "gnutls_record_recv"));
    static const auto send = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "gnutls_record_send"));
    const ssize_t count = receive(session, data, size);
    if (count <= 0) return count;

    const std::lock_guard lock(watched().mutex);
    const auto found = watched().sessions.find(session);
    if (found == watched().sessions.end()) return count;
    Session& watching = found->second;
    // The library sees the sockets close only after they are forgotten here, so each is still the one meant.
    bool isThisCut = false;
    for (const int socket : watched().requests.received(watching.socket, static_cast<std::size_t>(count))) {
        shutdown(socket, SHUT_RDWR);
        isThisCut = isThisCut || socket == watching.socket;
    }
    if (isThisCut) return GNUTLS_E_PULL_ERROR;

    if (!watching.isHeadLookedAt) return count;
    std::string& head = watching.head;
    head.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    const std::optional<bool> isBad = isBadRequestHead(head);
    if (!isBad && head.size() < longestLookedAt) return count;
    watching.isHeadLookedAt = false;
    head = std::string();
    if (!isBad.value_or(false)) return count;
    send(session, badRequest.data(), badRequest.size());
    return GNUTLS_E_PULL_ERROR;
}
