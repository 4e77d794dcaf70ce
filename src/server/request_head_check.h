// A look at the first request of each TLS connection before the HTTP library reads it. The library closes a
// connection without a word on a request line it cannot read, and waits for ever on one of blank lines or
// NUL bytes, so those are answered 400 here and closed at once.
#pragma once

#include <gnutls/gnutls.h>

#include <optional>
#include <string_view>

namespace server {

// The plain bytes received on these sessions are looked at until their first request head is whole.
void watchFirstRequest(gnutls_session_t session);
void forgetSession(gnutls_session_t session);

// Whether a head that begins so is bad; nothing when it cannot be told yet.
std::optional<bool> isBadRequestHead(std::string_view bytes);

}  // namespace server
