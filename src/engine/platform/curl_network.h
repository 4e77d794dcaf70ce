// HTTPS through libcurl, with certificate checks on, time-outs and a cap on the size of a reply.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/network.h"

namespace engine {

struct HttpsOptions {
    std::filesystem::path ca;      // a certificate to trust besides the system's
    bool alwaysConnected = false;  // for a server that can be reached without any network
    long connectTimeout = 10'000;
    long timeout = 30'000;
    std::size_t largestReply = std::size_t{8} * 1024 * 1024;
};

std::shared_ptr<Network> newHttpsNetwork(HttpsOptions options);

}  // namespace engine
