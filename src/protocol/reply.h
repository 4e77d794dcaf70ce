// The game server's reply: a JSON object with `success` and, as `result`, either rows or a location.
//
// A read answers the header row and then one row for each record. A change answers one row that means
// nothing, except that a deletion which removed nothing answers no row. A refusal has no `result`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

using Row = std::vector<std::optional<std::string>>;
using Rows = std::vector<Row>;

struct Location {
    std::optional<std::string> country, ip, cityAndState, longitude, latitude;

    bool operator==(const Location&) const = default;
};

struct Reply {
    bool success = false;
    std::optional<Rows> rows;          // `result`, when it is a list
    std::optional<Location> location;  // `result`, when it is an object
    std::string error;                 // why the request was refused

    bool resultPresent() const { return rows || location; }
    bool resultNonEmpty() const { return rows && !rows->empty(); }

    bool operator==(const Reply&) const = default;
};

// The `error` of a request whose length check does not match.
inline constexpr std::string_view invalidChecksum = "InvalidChecksumException";

std::string encodeReply(const Reply& reply);

// Nothing for a body that no handler may see: one that is not a JSON object, or that reports a wrong length
// check. A successful reply is never taken for such a report, whatever its rows contain.
std::optional<Reply> decodeReply(std::string_view body);

// The value of a column in a row counted from 1, where row 1 is the header. Nothing when the column or the
// row is missing or the value is null; a row whose first value is null counts as missing.
std::optional<std::string> getDBfieldResponse(std::string_view field, const Rows& rows,
                                              std::size_t rowNumber = 2);
std::optional<std::string> getDBfieldResponse(std::string_view field, const std::optional<Rows>& rows,
                                              std::size_t rowNumber = 2);

}  // namespace protocol
