// Where a caller is: always the address, and the place when a MaxMind-format database knows it.
#pragma once

#include <maxminddb.h>

#include <filesystem>
#include <optional>
#include <string>

#include "protocol/reply.h"

namespace server {

class Locator {
public:
    // The path may be empty. Throws when a file that is given cannot be read.
    explicit Locator(const std::filesystem::path& placesFile);
    ~Locator();
    Locator(const Locator&) = delete;
    Locator& operator=(const Locator&) = delete;

    protocol::Location locate(const std::string& address) const;

private:
    std::optional<MMDB_s> places_;
};

}  // namespace server
