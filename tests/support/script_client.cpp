/*
 * Sends statements as GET requests through one curl handle, which lives as long as the client and
 * so can reuse its connection. The constructor sets what holds for every request, and get() only
 * the address and where the answer goes. The other calls build on these: send() turns a statement
 * into text, sendText() puts it in a URL and decodes the answer.
 */
#include "support/script_client.h"

#include <curl/curl.h>

#include "support/sample_statements.h"

namespace support {
namespace {

// curl may hand over one answer in several pieces, so each is appended. Returning anything but the
// full count would make curl abort the transfer.
std::size_t appendTo(const char* bytes, std::size_t /*unit*/, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

ScriptClient::ScriptClient(const ServerProcess& server)
    : address_(server.address()), curl_(curl_easy_init(), curl_easy_cleanup) {
    curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, server.certificate().c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
    // Clients run on several threads at once, where curl must not use signals for its timeouts.
    curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, appendTo);
    // curl never finishes sending a request over TLS that is longer than this buffer.
    curl_easy_setopt(curl_.get(), CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
    // curl would die of writing to a server that a test has just killed.
    std::signal(SIGPIPE, SIG_IGN);
}

HttpAnswer ScriptClient::get(const std::string& url) {
    HttpAnswer answer;
    curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
    // Set anew for each request, since the previous target ended with the call that owned it.
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer.body);
    curl_easy_perform(curl_.get());
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

std::string ScriptClient::urlFor(std::string_view text, std::string_view path) const {
    // The multiplier comes from the same settings file that ServerProcess gives the server.
    return protocol::requestUrl(protocol::scriptAddress(address_, path), text,
                                ServerProcess::settings().lengthCheckMultiplier);
}

protocol::Reply ScriptClient::sendText(std::string_view text, std::string_view path) {
    return protocol::decodeReply(get(urlFor(text, path)).body).value_or(protocol::Reply{.error = "no reply"});
}

std::string ScriptClient::createPlayer(const std::string& deviceId) {
    // The answer is not looked at: if no row came of it, the look-up below finds no id and value()
    // throws.
    send(sample::createRecord(deviceId));
    return protocol::getDBfieldResponse("id", send(sample::findBy("deviceID", deviceId)).rows).value();
}

}  // namespace support
