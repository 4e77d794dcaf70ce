// The parts of a URL given on the command line.
#pragma once

#include <optional>
#include <string>

namespace server {

struct Url {
    std::string scheme;
    std::string user;
    std::string host;  // an IPv6 address without its brackets
    std::optional<unsigned> port;
    std::string path;
};

// Throws when it is no URL, and when it holds a password: every user of a machine can read a command line.
Url parseUrl(const std::string& text);

}  // namespace server
