// A look at the plain bytes of each TLS connection before the HTTP library reads them. The library closes a
// connection without a word on a request line it cannot read, and waits for ever on one of blank lines or
// NUL bytes, so those are answered 400 here and closed at once. The bytes of each request in progress are
// counted too, so that all of them together stay under a limit.
#pragma once

#include <gnutls/gnutls.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace server {

// The bytes received on these sessions are counted until the request is answered, and looked at until the
// first request head is whole.
void watchSession(gnutls_session_t session, int socket);
void requestAnswered(gnutls_session_t session);
void forgetSession(gnutls_session_t session);
// Past this many bytes of unfinished requests on all sessions, the one that holds the most is cut.
void limitUnfinishedRequests(std::size_t bytes);

// Whether a head that begins so is bad; nothing when it cannot be told yet.
std::optional<bool> isBadRequestHead(std::string_view bytes);

}  // namespace server
