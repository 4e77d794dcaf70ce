/*
 * Finds the place of an address in a memory-mapped database and hands it back as optional texts.
 * The constructor opens the file, locate looks the address up and reads the fields from the entry
 * it finds, and the destructor closes the database. Without a database or an entry, the answer
 * holds just the address.
 */
#include "server/locator.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace server {
namespace {

// The library reads the path up to a null pointer, hence the push_back on this function's own
// copy. Numbers come back as text; a missing field or another type gives nullopt.
std::optional<std::string> valueAt(MMDB_entry_s place, std::vector<const char*> path) {
    path.push_back(nullptr);
    MMDB_entry_data_s data{};
    if (MMDB_aget_value(&place, &data, path.data()) != MMDB_SUCCESS || !data.has_data) return std::nullopt;
    switch (data.type) {
        case MMDB_DATA_TYPE_UTF8_STRING: return std::string(data.utf8_string, data.data_size);
        case MMDB_DATA_TYPE_DOUBLE: return fmt::to_string(data.double_value);
        case MMDB_DATA_TYPE_FLOAT: return fmt::to_string(data.float_value);
        default: return std::nullopt;
    }
}

std::optional<std::string> cityAndState(const MMDB_entry_s& place) {
    const auto city = valueAt(place, {"city", "names", "en"});
    const auto state = valueAt(place, {"subdivisions", "0", "names", "en"});
    if (city && state) return *city + ", " + *state;
    return city ? city : state;
}

}  // namespace

Locator::Locator(const std::filesystem::path& placesFile) {
    if (placesFile.empty()) return;
    // The optional is filled before the open is known to work. A failure throws from the
    // constructor, so the destructor does not run and MMDB_close is not called on a database that
    // did not open.
    const int status = MMDB_open(placesFile.c_str(), MMDB_MODE_MMAP, &places_.emplace());
    if (status != MMDB_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: {}", placesFile.string(), MMDB_strerror(status)));
    }
}

Locator::~Locator() {
    if (places_) MMDB_close(&*places_);
}

protocol::Location Locator::locate(const std::string& address) const {
    if (!places_) return {.ip = address};

    int addressError = 0;
    int databaseError = 0;
    const MMDB_lookup_result_s found =
        MMDB_lookup_string(&*places_, address.c_str(), &addressError, &databaseError);
    if (addressError != 0 || databaseError != MMDB_SUCCESS || !found.found_entry) return {.ip = address};

    return {.country = valueAt(found.entry, {"country", "names", "en"}),
            .ip = address,
            .cityAndState = cityAndState(found.entry),
            .longitude = valueAt(found.entry, {"location", "longitude"}),
            .latitude = valueAt(found.entry, {"location", "latitude"})};
}

}  // namespace server
