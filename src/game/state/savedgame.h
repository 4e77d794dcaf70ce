// The player's whole progress: the saved record G in game.json, and the attribution record A in attrib.json.
// Whoever changes either calls saveGame.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/list.h"
#include "game/state/modules.h"
#include "game/state/record_fields.h"

namespace game {

using Numbers = List<int>;
using Texts = List<std::string>;

inline constexpr const char* noCertificates = "NNNNNN";
// No count in the record is larger, so sums of two never overflow.
inline constexpr int largestCount = 1'000'000'000;

// The counters of a module that has not been played: free gold has none, each category is at its first.
inline Numbers firstQuestions() { return {0, 1, 1, 1, 1, 1}; }

// A server command that waits in the record.
struct StoredCommand {
    std::string command;

    bool operator==(const StoredCommand&) const = default;
};

#define DECLARE_FIELD(Type, name, ...) Type name{};
#define DECLARE_OPTIONAL_FIELD(Type, name, ...) std::optional<Type> name;

struct SavedRecord {
    SAVED_RECORD_FIELDS(DECLARE_FIELD, DECLARE_OPTIONAL_FIELD)

    // As JSON, by name: what another version of the game stored survives a save by this one.
    std::map<std::string, std::string> unknownMembers;

    // Each writes a mirror field together with the current module's slot.
    void setLevel(int value);
    void setNumberOfQuestionsAnswered(int value);
    void setNumberOfQuestionsAnsweredRight(int value);
    void setAccuracy(double value);
    void setQuestionCounters(const Numbers& counters);
    void setQuestionCounter(int wheelSlot, int value);
    void setCertsEarned(const std::string& letters);
    void setBestFinished(double bestAccuracy, int bestScore);

    // Copies the module's slot into the mirror, and takes its labels, certificate texts and badge names.
    void makeModuleCurrent(int moduleSlot);
    void copyMirrorIntoSlot(int moduleSlot);

    bool hasServerId() const { return DB_id != "0"; }
    bool isConnected() const { return registration == 1; }
    bool hasSocialId() const { return facebook_ID.size() > 2; }
    bool isThirteenOrOlder() const { return ageRangeText == "13plus"; }
    bool onIos() const { return platform == "ios"; }
    bool onAndroid() const { return platform == "android"; }
    bool inSimulator() const { return environment == "simulator"; }
    bool hasNotch() const { return phoneHasNotch == "YES"; }

    bool operator==(const SavedRecord&) const = default;
};

// A record as it was found in a file or a server reply: only the fields that were there and are usable.
struct FoundRecord {
    SAVED_RECORD_FIELDS(DECLARE_OPTIONAL_FIELD, DECLARE_OPTIONAL_FIELD)

    std::map<std::string, std::string> unknownMembers;
};

#undef DECLARE_FIELD
#undef DECLARE_OPTIONAL_FIELD

struct AttributionRecord {
    std::vector<std::string> appsflyerData;  // at most two events, each as JSON
};

extern SavedRecord G;
extern AttributionRecord A;

// The start value for every field that was not found.
SavedRecord completeRecord(const FoundRecord& found);
inline SavedRecord newRecord() { return completeRecord({}); }

// Six letters, each Y or N.
bool isCertificateLetters(const std::string& text);

// Nothing when the text is not a JSON object.
std::optional<FoundRecord> decodeRecord(const std::string& json);
std::string encodeRecord(const SavedRecord& record);
// Only the named fields.
std::string encodeRecord(const SavedRecord& record, const std::vector<std::string>& fields);
// A JSON list.
std::string encodeAttributionEvents(const AttributionRecord& record);

// Reads G and A. A field that is absent or unusable gets its start value; without a usable file, all do.
void loadGame();
// The fields that every start sets anew.
void setUnsetGamerVariables();
void saveGame();
void removeSavedGame();

// Today's day and month as DDMM.
std::string todaysDayKey();

}  // namespace game
