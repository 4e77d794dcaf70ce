/*
 * Converts a Reply to its JSON body and back, and looks up single values in the rows. Rows and a
 * location share the key `result`, and decoding tells them apart by JSON type, array or object.
 * Once decoded, getDBfieldResponse finds a column's position in the first row and reads the same
 * position in the wanted row.
 */
#include "protocol/reply.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace protocol {
namespace {

using nlohmann::json;

// Encoding and decoding both walk this table, so a field added here is handled in both directions
// under the same key.
constexpr std::array<std::pair<const char*, std::optional<std::string> Location::*>, 5> locationKeys = {{
    {"country", &Location::country},
    {"ip", &Location::ip},
    {"cityAndState", &Location::cityAndState},
    {"longitude", &Location::longitude},
    {"latitude", &Location::latitude},
}};

json encodeRows(const Rows& rows) {
    json list = json::array();
    for (const Row& row : rows) {
        json& values = list.emplace_back(json::array());
        // A missing value is written as null and not left out, which keeps the later values under
        // their header columns.
        for (const auto& value : row) values.push_back(value ? json(*value) : json());
    }
    return list;
}

json encodeLocation(const Location& location) {
    json object = json::object();
    for (const auto& [key, member] : locationKeys) {
        if (location.*member) object[key] = *(location.*member);
    }
    return object;
}

// A number becomes its JSON text, so 12 and "12" both give "12". Null, booleans, lists and objects
// give no value.
std::optional<std::string> decodeValue(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

Rows decodeRows(const json& list) {
    Rows rows;
    for (const json& entry : list) {
        Row& row = rows.emplace_back();
        // An entry that is no list still leaves an empty row behind, so the numbers of the rows
        // after it do not shift.
        if (!entry.is_array()) continue;
        for (const json& value : entry) row.push_back(decodeValue(value));
    }
    return rows;
}

Location decodeLocation(const json& object) {
    Location location;
    for (const auto& [key, member] : locationKeys) {
        if (object.contains(key)) location.*member = decodeValue(object[key]);
    }
    return location;
}

bool isPresent(const Row& row) { return !row.empty() && row.front(); }

}  // namespace

std::string encodeReply(const Reply& reply) {
    json object = {{"success", reply.success}};
    // Rows that are present but empty are written as [], which decodes to an empty list and not to
    // an absent one.
    if (reply.rows) object["result"] = encodeRows(*reply.rows);
    // Uses the same key as the rows, so a location replaces them if a reply has both.
    if (reply.location) object["result"] = encodeLocation(*reply.location);
    if (!reply.error.empty()) object["error"] = reply.error;
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Reply> decodeReply(std::string_view body) {
    // With exceptions turned off, malformed JSON gives a discarded value, which the object test
    // below rejects.
    json object = json::parse(body, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    // Reading a missing key with [] adds it as null, so an absent `success` counts as false and an
    // absent `error` as empty. Only the JSON value true means success; 1 or "true" does not.
    Reply reply{.success = object["success"] == true, .error = decodeValue(object["error"]).value_or("")};
    // Searches the whole body and not just `error`, which is why a successful reply, whose rows
    // may contain the same word, is exempt.
    if (!reply.success && body.find(invalidChecksum) != std::string_view::npos) return std::nullopt;

    const json& result = object["result"];
    if (result.is_array()) reply.rows = decodeRows(result);
    if (result.is_object()) reply.location = decodeLocation(result);
    return reply;
}

std::optional<std::string> getDBfieldResponse(std::string_view field, const Rows& rows,
                                              std::size_t rowNumber) {
    // Rules out an empty list too, since even row 1 is then beyond its size; front() below depends
    // on that.
    if (rowNumber < 1 || rowNumber > rows.size()) return std::nullopt;
    const Row& header = rows.front();
    const Row& row = rows[rowNumber - 1];
    if (!isPresent(header) || !isPresent(row)) return std::nullopt;

    const auto name = std::find(header.begin(), header.end(), field);
    const auto position = static_cast<std::size_t>(name - header.begin());
    // A row may be shorter than the header, so the position is checked against the row itself.
    if (name == header.end() || position >= row.size()) return std::nullopt;
    return row[position];
}

std::optional<std::string> getDBfieldResponse(std::string_view field, const std::optional<Rows>& rows,
                                              std::size_t rowNumber) {
    return rows ? getDBfieldResponse(field, *rows, rowNumber) : std::nullopt;
}

}  // namespace protocol
