/*
 * Carries HTTPS requests on libcurl's multi interface. get() puts a Request on the list and hands
 * it to curl; poll() moves the open transfers on, takes the ended ones off the list and only then
 * calls their listeners. The list requests_ ties the parts together: curl keeps a pointer to each
 * entry, receive() fills its body and transfer() marks its end. curl itself is started by the
 * first get(), so the code that runs without one must cope with a null transfers_.
 */
#include "engine/platform/curl_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <list>

namespace engine {
namespace {

bool hasOutsideAddress() {
    ifaddrs* addresses = nullptr;
    // A list that cannot be read counts as connected; the request itself then shows whether the
    // server can be reached.
    if (getifaddrs(&addresses) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = addresses; entry; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface may come without an address, and its null pointer must not be followed.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = found || (isUp && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(addresses);
    return found;
}

// Matches only an address with its port written out; a local one without a port is treated like
// any other.
bool isOnThisMachine(const std::string& url) {
    return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:") ||
           url.starts_with("https://[::1]:");
}

struct Request {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    ReplyListener listener;
    std::size_t largestReply = 0;
    std::string body;
    bool ended = false;
    bool succeeded = false;
};

// curl takes any count but the one it offered as an error and ends the transfer, so returning 0
// makes an oversized reply fail as a whole. A body of exactly largestReply bytes still passes.
// With the default cap of 8,388,608, a piece of 1,000 bytes after 8,388,000 is refused.
std::size_t receive(char* data, std::size_t /*size*/, std::size_t count, void* context) {
    Request& request = *static_cast<Request*>(context);
    if (request.body.size() + count > request.largestReply) return 0;
    request.body.append(data, count);
    return count;
}

class CurlNetwork : public Network {
public:
    explicit CurlNetwork(HttpsOptions options) : options_(std::move(options)) {}
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    ~CurlNetwork() override {
        if (!transfers_) return;
        // The order matters: easy handles leave the multi handle before they are freed, and the
        // multi handle goes after them. Listeners still waiting are not called.
        for (const Request& request : requests_) curl_multi_remove_handle(transfers_, request.transfer.get());
        requests_.clear();
        curl_multi_cleanup(transfers_);
        curl_global_cleanup();
    }

    bool isConnected() const override { return options_.alwaysConnected || hasOutsideAddress(); }

    void get(const std::string& url, ReplyListener listener) override {
        // Not before it is needed, because setting up TLS takes longer than the rest of a headless start.
        if (!transfers_) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            transfers_ = curl_multi_init();
        }
        Request& request = requests_.emplace_back();
        request.listener = std::move(listener);
        request.largestReply = options_.largestReply;
        // A request that cannot be started is marked as ended at once. Its listener hears of it
        // from the next poll(), not from inside this call.
        request.ended =
            !configure(request, url) || curl_multi_add_handle(transfers_, request.transfer.get()) != CURLM_OK;
    }

    void poll() override {
        if (requests_.empty()) return;
        transfer();
        // Taken out first, since a listener may send the next request.
        std::list<Request> ended;
        for (auto request = requests_.begin(); request != requests_.end();) {
            // The iterator steps on first, because splice moves the current node into the other
            // list.
            const auto current = request++;
            if (current->ended) ended.splice(ended.end(), requests_, current);
        }
        for (Request& request : ended) {
            request.listener(request.succeeded ? std::optional(std::move(request.body)) : std::nullopt);
        }
    }

    // Calls no listener: the replies stay on the list until the next poll(). With no requests it
    // returns at once.
    void awaitReplies() override {
        constexpr int longestNap = 100;
        while (!std::ranges::all_of(requests_, &Request::ended)) {
            curl_multi_poll(transfers_, nullptr, 0, longestNap, nullptr);
            transfer();
        }
    }

private:
    bool configure(Request& request, const std::string& url) const {
        CURL* transfer = request.transfer.get();
        if (!transfer) return false;
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that hangs
        // Both limits are in milliseconds, and the second covers the whole transfer, connecting
        // included.
        curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeout);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, options_.timeout);
        // curl never finishes sending a request over TLS that is longer than this buffer.
        curl_easy_setopt(transfer, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
        // curl keeps this address until the transfer ends, so requests_ must be a container that
        // never moves its entries.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request);
        if (!options_.ca.empty()) curl_easy_setopt(transfer, CURLOPT_CAINFO, options_.ca.c_str());
        if (isOnThisMachine(url)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
        return curl_easy_setopt(transfer, CURLOPT_URL, url.c_str()) == CURLE_OK;
    }

    void transfer() {
        int count = 0;
        curl_multi_perform(transfers_, &count);
        while (const CURLMsg* message = curl_multi_info_read(transfers_, &count)) {
            Request& request = *std::ranges::find(requests_, message->easy_handle,
                                                  [](const Request& open) { return open.transfer.get(); });
            long status = 0;
            curl_easy_getinfo(request.transfer.get(), CURLINFO_RESPONSE_CODE, &status);
            request.ended = true;
            // Any status from 200 to 299 will do: 204 / 100 is 2, while 304 / 100 is 3 and counts
            // as a failure.
            request.succeeded = message->data.result == CURLE_OK && status / 100 == 2;
            // Comes last, because removing the handle invalidates the message that was just read.
            curl_multi_remove_handle(transfers_, request.transfer.get());
        }
    }

    HttpsOptions options_;
    CURLM* transfers_ = nullptr;
    std::list<Request> requests_;
};

}  // namespace

std::shared_ptr<Network> newHttpsNetwork(HttpsOptions options) {
    return std::make_shared<CurlNetwork>(std::move(options));
}

}  // namespace engine
