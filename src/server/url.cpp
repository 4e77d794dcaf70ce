/*
 * Takes a URL apart with libcurl, and refuses one that it cannot parse or that holds a password.
 */
#include "server/url.h"

#include <curl/curl.h>

#include <stdexcept>

#include "server/owned.h"

namespace server {
namespace {

// A part that is missing gives an empty string. libcurl allocates the text, which is freed once
// the result has been copied from it.
std::string part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return {};
    return Owned<char, curl_free>(text).get();
}

}  // namespace

Url parseUrl(const std::string& text) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    // The flag admits schemes that libcurl cannot itself speak, such as mysql.
    const CURLUcode status = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (status != CURLUE_OK) throw std::invalid_argument(curl_url_strerror(status));
    if (!part(url.get(), CURLUPART_PASSWORD).empty()) {
        throw std::invalid_argument("a password belongs in the environment or a file, not in a URL");
    }

    Url parts{.scheme = part(url.get(), CURLUPART_SCHEME),
              .user = part(url.get(), CURLUPART_USER, CURLU_URLDECODE),
              .host = part(url.get(), CURLUPART_HOST),
              .path = part(url.get(), CURLUPART_PATH, CURLU_URLDECODE)};
    // Turns [::1] into ::1.
    if (parts.host.starts_with('[')) parts.host = parts.host.substr(1, parts.host.size() - 2);
    if (const std::string port = part(url.get(), CURLUPART_PORT); !port.empty()) parts.port = std::stoi(port);
    return parts;
}

}  // namespace server
