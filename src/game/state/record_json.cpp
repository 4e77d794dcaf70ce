// The saved record to and from JSON, with the checks and the start values that its table names.
#include <cmath>

#include "game/state/json.h"
#include "game/state/savedgame.h"
#include "game/state/text.h"
#include "game/state/variables.h"

namespace game {
namespace {

// Start values

bool playsInSimulator() { return engine::deviceInfo().environment == "simulator" && !isSelfPlaying(); }
// The simulator's own amounts hold while it is not playing by itself; a self-playing simulator
// starts with the same gold and lives as a device.
int startingGold() { return playsInSimulator() ? Economy::defaultGoldSimulator : Economy::defaultGold; }
int startingLives() { return playsInSimulator() ? Economy::defaultLivesSimulator : Economy::defaultLives; }

template <class T>
List<T> slotsOf(const T& value) {
    return List<T>::filled(moduleCount, value);
}

// Checks

constexpr auto anything = [](const auto&) { return true; };

auto atLeast(int low) {
    return [low](auto number) { return number >= low; };
}
// The parameter is an int, so a fraction would be cut before the comparison: 10.5 would pass
// between(0, 10). atLeast compares the number in its own type.
auto between(int low, int high) {
    return [low, high](int number) { return number >= low && number <= high; };
}
auto each(auto check) {
    return [check](const auto& list) { return std::all_of(list.begin(), list.end(), check); };
}
// The size is compared first, so a list of the wrong length is refused whatever it holds. By
// itself, each accepts an empty list.
auto listOf(int size, auto check) {
    return [size, check](const auto& list) { return list.size() == size && each(check)(list); };
}
auto slots(auto check) { return listOf(moduleCount, check); }

bool isModulePrefix(const std::string& text) { return ModuleTables::questionModulesAvailable.contains(text); }
bool isTranslation(const std::string& text) { return text == "NASB" || text == "KJV"; }
bool isCounterList(const Numbers& counters) { return listOf(wheelSlotCount, atLeast(0))(counters); }

// Reading: each gives false when the value has another type.

bool read(const Json& value, std::string& text) {
    if (value.is_string()) text = value.get<std::string>();
    return value.is_string();
}

template <class Number>
requires std::is_arithmetic_v<Number>
bool read(const Json& value, Number& number) {
    // Numbers held as text count too, which lets the accuracy that toJson writes as "0" come back
    // as 0.
    std::optional<double> found;
    if (value.is_number()) found = value.get<double>();
    if (value.is_string()) found = toNumber(value.get_ref<const std::string&>());

    // Both limits keep the cast below within the range of its type, where a larger double would be
    // undefined. Up to 1e15 a double still holds whole numbers exactly.
    const double largest = std::is_same_v<Number, std::int64_t> ? 1e15 : largestCount;
    if (!found || std::abs(*found) > largest) return false;
    // For a whole-number type the cast drops the fraction: 7.9 is read as 7.
    number = static_cast<Number>(*found);
    return true;
}

bool read(const Json& value, StoredCommand& stored) {
    // The value is const, and indexing a const object by an absent name is undefined, so contains
    // has to come first.
    return value.is_object() && value.contains("command") && read(value["command"], stored.command);
}

template <class T>
bool read(const Json& value, List<T>& list) {
    if (!value.is_array()) return false;
    // One unusable element makes the whole list unusable. The elements added before it stay in the
    // list, which does no harm because take then discards its value.
    for (const Json& element : value) {
        T item{};
        if (!read(element, item)) return false;
        list.add(std::move(item));
    }
    return true;
}

// Takes the member out of the object, so that only the unknown ones are left at the end.
template <class T>
std::optional<T> take(Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end()) return std::nullopt;
    T value{};
    const bool isUsable = read(*member, value);
    // Erased even when unusable, or the bad value would end up among the unknown members and be
    // saved again. The reading comes first because erasing ends the iterator.
    object.erase(member);
    if (!isUsable) return std::nullopt;
    return value;
}

// Writing

Json write(const auto& value) { return value; }
Json write(const StoredCommand& stored) { return {{"command", stored.command}}; }
Json write(double number) {
    // Whole values are written without a decimal part: 50.0 becomes 50, while 33.5 stays as it is.
    return number == std::floor(number) ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

template <class T>
Json write(const List<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(write(item));
    return array;
}

void put(Json& object, const char* name, const auto& value) { object[name] = write(value); }

template <class T>
void put(Json& object, const char* name, const std::optional<T>& value) {
    // An absent value leaves no member at all, not a null.
    if (value) put(object, name, *value);
}

Json toJson(const SavedRecord& record) {
    Json object = Json::object();
    // These go in first, so that a field written below wins if the names are the same.
    for (const auto& [name, text] : record.unknownMembers) object[name] = parseJson(text);
// The field's name in the code is also its name in the JSON, so renaming a field loses what was
// stored under the old name. The trailing dots let one macro serve both kinds of field, which
// differ in their number of arguments.
#define PUT_FIELD(Type, name, ...) put(object, #name, record.name);
    SAVED_RECORD_FIELDS(PUT_FIELD, PUT_FIELD)
    // The file has always held this one as text until there is something to work it out from.
    if (record.numberOfQuestionsAnswered == 0 && record.accuracy == 0) object["accuracy"] = "0";
    return object;
}

}  // namespace

bool isCertificateLetters(const std::string& text) {
    return text.size() == 6 && text.find_first_not_of("YN") == text.npos;
}

SavedRecord completeRecord(const FoundRecord& found) {
    SavedRecord record;
// value_or works out the start expression even when a value was found, so that expression must be
// free of side effects.
#define FOUND_OR_START(Type, name, start, check) record.name = found.name.value_or(start);
#define FOUND_OR_ABSENT(Type, name, check) record.name = found.name;
    SAVED_RECORD_FIELDS(FOUND_OR_START, FOUND_OR_ABSENT)
    record.unknownMembers = found.unknownMembers;
    return record;
}

std::optional<FoundRecord> decodeRecord(const std::string& json) {
    Json object = parseJson(json);
    if (!object.is_object()) return std::nullopt;

    FoundRecord found;
// A value that fails its check is treated like an absent one, and completeRecord later gives it
// the start value. The loop over what is left in the object must come after all the fields have
// been taken.
#define TAKE_LATER(Type, name, check)       \
    found.name = take<Type>(object, #name); \
    if (found.name && !(check)(*found.name)) found.name.reset();
#define TAKE_FIELD(Type, name, start, check) TAKE_LATER(Type, name, check)
    SAVED_RECORD_FIELDS(TAKE_FIELD, TAKE_LATER)

    for (const auto& [name, value] : object.items()) found.unknownMembers[name] = toJsonText(value);
    return found;
}

std::string encodeRecord(const SavedRecord& record) { return toJsonText(toJson(record)); }

std::string encodeRecord(const SavedRecord& record, const std::vector<std::string>& fields) {
    const Json whole = toJson(record);
    Json chosen = Json::object();
    // at throws when the name is not in the whole record, which includes an optional field that is
    // empty now.
    for (const std::string& name : fields) chosen[name] = whole.at(name);
    return toJsonText(chosen);
}

}  // namespace game
