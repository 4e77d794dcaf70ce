/*
 * Holds the live record and the attribution events, and moves them between memory and their files.
 * Loading decodes the text, drops groups that are incomplete, fills the gaps with start values and
 * then brings the module number into line with the module prefix; saving encodes both records
 * again. The current module's progress exists twice, in plain mirror fields and in that module's
 * slot of the allModules_ lists. The setters write both, at the slot that
 * currentQuestionsModuleNumber names, so that number has to be right before they are called.
 */
#include "game/state/savedgame.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "game/state/businessmodel.h"
#include "game/state/json.h"
#include "game/state/variables.h"
#include "game/state/zprint.h"
#include "protocol/utf8.h"

namespace game {

SavedRecord G;
AttributionRecord A;

namespace {

const engine::File gameFile{"game.json", engine::Folder::documents};
// The next saveGame writes over game.json, so an unusable text survives only under this second
// name.
const engine::File damagedGameFile{"game.json.damaged", engine::Folder::documents};
const engine::File attributionFile{"attrib.json", engine::Folder::documents};

// Calls visit(mirror field, its list of slots) for each of the eight.
void forEachMirroredField(SavedRecord& record, auto visit) {
    // The fields differ in type, so visit has to be generic. A mirrored field missing from this
    // list would keep the former module's value after a change of module.
    visit(record.level, record.allModules_level);
    visit(record.numberOfQuestionsAnswered, record.allModules_numberOfQuestionsAnswered);
    visit(record.numberOfQuestionsAnsweredRight, record.allModules_numberOfQuestionsAnsweredRight);
    visit(record.accuracy, record.allModules_accuracy);
    visit(record.questionCounterPerCategory, record.allModules_questionCounterPerCategory);
    visit(record.certsEarned, record.allModules_certsEarned);
    visit(record.bestFinishedAccuracy, record.allModules_bestFinishedAccuracy);
    visit(record.bestFinishedScore, record.allModules_bestFinishedScore);
}

void saveFile(const engine::File& file, const std::string& contents) {
    if (!engine::replaceFile(file, contents)) zprint('Z', "error saving file:" + file.name);
}

// Records from before the labels, or before the modules, get each of those groups of fields whole.
void forgetIncompleteGroups(FoundRecord& found, const Json& stored) {
    // What counts is whether the member was stored, not whether it was usable. An allModules_level
    // that is there but bad gets its own start value and leaves the other slot lists alone.
    if (!stored.contains("achievementLabels")) {
        found.certText.reset();
        found.filenamesSuffixes.reset();
    }
    if (!stored.contains("allModules_level")) {
        found.allModules_numberOfQuestionsAnswered.reset();
        found.allModules_numberOfQuestionsAnsweredRight.reset();
        found.allModules_accuracy.reset();
        found.allModules_questionCounterPerCategory.reset();
        found.allModules_certsEarned.reset();
        found.allModules_bestFinishedAccuracy.reset();
        found.allModules_bestFinishedScore.reset();
    }
}

// The prefix decides. Were the number another module's, one module's questions would advance another's
// counters.
void matchModuleNumberToPrefix(const FoundRecord& found) {
    // A prefix that is not in the table falls back to slot 1.
    const int slot = ModuleTables::questionModulesAvailable.positionOf(G.currentQuestionsModule).value_or(1);
    // With no stored number the mirrors are trusted as loaded and just the number is set. If the
    // prefix belongs to slot 2 but the stored number is 1, the mirrors are filled again from slot
    // 2.
    if (found.currentQuestionsModuleNumber.value_or(slot) != slot) G.makeModuleCurrent(slot);
    G.currentQuestionsModuleNumber = slot;
}

void loadAttribution() {
    const Json stored = parseJson(engine::readFile(attributionFile).value_or(""));
    // contains is false for anything but an object, so a text that is not one leaves A empty, as
    // loadGame made it.
    if (!stored.contains("appsflyerData") || !stored["appsflyerData"].is_array()) return;
    for (const Json& event : stored["appsflyerData"]) {
        if (A.appsflyerData.size() < 2) A.appsflyerData.push_back(toJsonText(event));
    }
}

}  // namespace

// The assignment runs from right to left: the slot gets the value first, then the mirror. The
// setters below work the same way.
void SavedRecord::setLevel(int value) { level = allModules_level[currentQuestionsModuleNumber] = value; }

void SavedRecord::setNumberOfQuestionsAnswered(int value) {
    numberOfQuestionsAnswered = allModules_numberOfQuestionsAnswered[currentQuestionsModuleNumber] = value;
}

void SavedRecord::setNumberOfQuestionsAnsweredRight(int value) {
    numberOfQuestionsAnsweredRight = allModules_numberOfQuestionsAnsweredRight[currentQuestionsModuleNumber] =
        value;
}

void SavedRecord::setAccuracy(double value) {
    accuracy = allModules_accuracy[currentQuestionsModuleNumber] = value;
}

void SavedRecord::setQuestionCounters(const Numbers& counters) {
    questionCounterPerCategory = allModules_questionCounterPerCategory[currentQuestionsModuleNumber] =
        counters;
}

void SavedRecord::setQuestionCounter(int wheelSlot, int value) {
    // The changed copy goes through setQuestionCounters so that mirror and slot get the same whole
    // list.
    Numbers counters = questionCounterPerCategory;
    counters[wheelSlot] = value;
    setQuestionCounters(counters);
}

void SavedRecord::setCertsEarned(const std::string& letters) {
    certsEarned = allModules_certsEarned[currentQuestionsModuleNumber] = letters;
}

void SavedRecord::setBestFinished(double bestAccuracy, int bestScore) {
    bestFinishedAccuracy = allModules_bestFinishedAccuracy[currentQuestionsModuleNumber] = bestAccuracy;
    bestFinishedScore = allModules_bestFinishedScore[currentQuestionsModuleNumber] = bestScore;
}

void SavedRecord::makeModuleCurrent(int moduleSlot) {
    currentQuestionsModule = ModuleTables::questionModulesAvailable[moduleSlot];
    // Must be set before setCertsEarned below, which writes to the slot of this number.
    currentQuestionsModuleNumber = moduleSlot;
    // The old mirrors are overwritten without being stored. Values from the setters are in their
    // slot already; a mirror changed directly needs copyMirrorIntoSlot first.
    forEachMirroredField(*this, [moduleSlot](auto& mirror, auto& slots) { mirror = slots[moduleSlot]; });
    // Unusable letters in the slot are replaced there as well as in the mirror.
    if (!isCertificateLetters(certsEarned)) setCertsEarned(noCertificates);
    achievementLabels = ModuleTables::allModules_achievementLabels[moduleSlot];
    certText = ModuleTables::allModules_certText[moduleSlot];
    filenamesSuffixes = ModuleTables::allModules_filenamesSuffixes[moduleSlot];
}

void SavedRecord::copyMirrorIntoSlot(int moduleSlot) {
    forEachMirroredField(*this, [moduleSlot](auto& mirror, auto& slots) { slots[moduleSlot] = mirror; });
}

std::string encodeAttributionEvents(const AttributionRecord& record) {
    Json events = Json::array();
    // Each event is held as JSON text and parsed here, so that it becomes an element of the list
    // and not a quoted string.
    for (const std::string& event : record.appsflyerData) events.push_back(parseJson(event));
    return toJsonText(events);
}

void loadGame() {
    A = {};
    const auto stored = engine::readFile(gameFile);
    // A text that an earlier game or a hand stored in another encoding costs its odd bytes, not the record.
    const auto text = stored ? std::optional(protocol::withBadBytesReplaced(*stored)) : std::nullopt;
    auto found = text ? decodeRecord(*text) : std::nullopt;
    if (!found) {
        zprint('Y', "no saved record");
        // Someone may yet mend it by hand.
        if (stored) saveFile(damagedGameFile, *stored);
        G = newRecord();
        // Set for an unusable file as well as for a missing one. The attribution file is not read
        // on this path, so A stays empty.
        processFlags.noGameFileToLoadYet = true;
        return;
    }
    // Has to come before completeRecord, after which a start value looks like a stored one. The
    // text is parsed again because a found record does not show which members were present but
    // unusable.
    forgetIncompleteGroups(*found, parseJson(*text));
    G = completeRecord(*found);
    // Needs the found record too, since G no longer tells whether a module number was stored.
    matchModuleNumberToPrefix(*found);
    loadAttribution();
    makeSureFoodAndWineIsNowFoodAndDrink();
}

void setUnsetGamerVariables() {
    G.gameVersion = V.version + V.buildVersion;
    G.questionModulesUnlocked = ModuleTables::questionModulesAvailable;
}

void saveGame() {
    zprint('X', "saving the record");
    engine::replaceFileSoon(gameFile, encodeRecord(G));
    // The member name written here must be the one that loadAttribution looks for.
    engine::replaceFileSoon(attributionFile, R"({"appsflyerData":)" + encodeAttributionEvents(A) + "}");
}

// G in memory and the attribution file stay, so a later saveGame creates the file again.
void removeSavedGame() { engine::removeFile(gameFile); }

std::string todaysDayKey() {
    const engine::LocalTime today = engine::localTime();
    // Day 5 of month 3 gives "0503". Without a year, the same key returns a year later.
    return fmt::format("{:02}{:02}", today.day, today.month);
}

}  // namespace game
