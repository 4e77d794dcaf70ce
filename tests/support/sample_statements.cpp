/*
 * Makes sample statements of the kinds the game sends, for its players table and its report
 * tables, without running any. Small helpers build lists of assignments, and the public functions
 * wrap them into single statements or whole lists of them. Most values are made up from the
 * column's own name. The order of the columns is part of each sample: the helpers append in a
 * fixed order, and `with` puts an extra column where the game would write it.
 */
#include "support/sample_statements.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

namespace support::sample {
namespace {

using namespace protocol;
using Assignments = std::vector<Assignment>;

// Adds a made-up text for each of the columns named, which blanks separate, between those given.
Assignments filled(std::string_view columns, Assignments assignments = {}, const Assignments& after = {}) {
    // `lives level` gives `lives` the text `my lives` and `level` the text `my level`. Names must
    // be one blank apart, since a second blank would add a column without a name. Where a list is
    // split over several string literals, each part but the last therefore ends in a blank.
    for (const auto word : std::views::split(columns, ' ')) {
        const std::string column(word.begin(), word.end());
        assignments.push_back({column, literal("my " + column)});
    }
    assignments.insert(assignments.end(), after.begin(), after.end());
    return assignments;
}

// Adds its three columns behind those given, so the caller decides what comes before them. The
// first two take the database's clock, and the third is a fixed text.
Assignments lastPlayedAnd(Assignments assignments) {
    assignments.push_back({"dateLastPlayed", currentDate()});
    assignments.push_back({"timeLastPlayed", currentTime()});
    assignments.push_back({"localTimeLastPlayed", literal("09:30:00")});
    return assignments;
}

Assignments deviceAnd(Assignments assignments) {
    return filled(
        "devicePlatform deviceDetails deviceCountry deviceLanguage deviceManufacturer deviceModel "
        "deviceArchitecture gameVersion",
        std::move(assignments));
}

Statement updateOf(const std::string& id, Assignments assignments) {
    return update("players", std::move(assignments), playerRow(id));
}

// The order of these calls matters, because `with` looks for columns that are already there.
// `nickName` goes behind `notificationsToken`, and `emailValidationCode` behind `facebook_ID`, so
// those must be added first.
Statement wholeRecordWithEverything(const std::string& id, const std::string& deviceId) {
    Statement statement = wholeRecord(id, {});
    for (const char* column : {"notificationsToken", "nickName", "facebook_ID"})
        statement = with(statement, column, literal(std::string("my ") + column));
    statement = with(statement, "emailValidationCode", literal(""));
    statement = with(statement, "dateCert6Earned", currentDate());
    statement = with(statement, "dateFirstPlayed", currentDate());
    return with(statement, "deviceID", literal(deviceId));
}

// Where the game writes a column that it sends only at times: after the first of these that it sends.
std::vector<std::string> columnsBefore(const std::string& column) {
    // The names are tried from left to right. An empty name stands for the very front, and an
    // empty list leaves the column to go at the end. A registration has neither `clickedAd` nor
    // `iOSplayerName`, so its `facebook_ID` follows `dateRegistered`.
    if (column == "deviceID") return {"accuracy"};
    if (column == "dateFirstPlayed") return {"IDFA", "gameName"};
    if (column == "notificationsToken") return {"categoryIndex5"};
    if (column == "nickName") return {"notificationsToken", "categoryIndex5"};
    if (column == "facebook_ID") return {"clickedAd", "dateRegistered", "iOSplayerName"};
    if (column == "emailValidationCode") return {"facebook_ID"};
    if (column.starts_with("dateCert")) return {"businessModel"};
    if (column == "DB_id") return {""};
    return {};
}

}  // namespace

std::string jsonOf(const Record& record) {
    std::array<int, moduleCount> levels{};
    std::array<int, moduleCount> answered{};
    std::array<double, moduleCount> accuracies{};
    for (const auto& [module, level, accuracy] : record.modules) {
        // Modules count from 1 and the arrays from 0, so module 3 goes to index 2. `at` throws for
        // module 0 or one above `moduleCount`. Modules that the record does not list keep 0 in all
        // three arrays, and of two entries for one module the last wins.
        levels.at(module - 1) = level;
        answered.at(module - 1) = 10;
        accuracies.at(module - 1) = accuracy;
    }
    std::string json =
        fmt::format(R"({{"score":{},"registration":{:d},"allModules_level":[{}],)"
                    R"("allModules_numberOfQuestionsAnswered":[{}],"allModules_accuracy":[{}])",
                    record.score, record.registered, fmt::join(levels, ","), fmt::join(answered, ","),
                    fmt::join(accuracies, ","));
    // Pads the text with extra fields up to the size asked for. The closing brace is still to
    // come, so a size of 1000 gives at least 1001 characters, and the last field may go further
    // over. Each name holds the length so far, which grows with every round, so no name repeats:
    // at length 120 the field is `anotherField120`.
    while (json.size() < record.size)
        json += fmt::format(R"(,"anotherField{}":"text {}")", json.size(), record.score);
    return json + "}";
}

Statement findBy(const std::string& column, const std::string& text) {
    return selectFrom("players", {"id", "email"}, {column, text});
}

Statement createRecord(const std::string& deviceId) {
    return insertInto("players", {{"deviceID", literal(deviceId)},
                                  {"emailValidationCode", constant(0)},
                                  {"gameName", literal("my gameName")},
                                  {"dateFirstPlayed", currentDate()},
                                  {"gameVersion", literal("my gameVersion")}});
}

Statement wholeRecord(const std::string& id, const Record& record) {
    Assignments assignments = filled("lives level levels accuracy IDFA", {{"score", literal(record.score)}});
    // The calls work from the inside out: the times of play come first after `IDFA`, then the
    // device's columns, and then the names listed here.
    assignments = filled(
        "store questionsAnswered answeredRight categoryIndex1 categoryIndex2 categoryIndex3 "
        "categoryIndex4 categoryIndex5 rating clickedKnowGod clickedJFP clickedBMR clickedAd "
        "fbLoginAttempts",
        deviceAnd(lastPlayedAnd(std::move(assignments))));
    // Stands apart from the lists around it because `filled` would give it a made-up text, and
    // here it is empty.
    assignments.push_back({"iOSplayerID", literal("")});
    assignments = filled(
        "iOSplayerName businessModel goldCoins coinsEarned friendsInvited certsEarned rewardVideoCounter "
        "currentModuleNumber botCount botScreen botSuspect",
        std::move(assignments));
    // The only column that depends on the record's modules and size; apart from it, only `score`
    // comes from the record.
    assignments.push_back({"gValues", literal(jsonOf(record))});
    return updateOf(id, std::move(assignments));
}

Statement registration(const std::string& id, const std::string& authType, const std::string& email) {
    // The columns come out as `auth_type`, the three names, `email`, the times of play and last
    // `dateRegistered`.
    Assignments assignments = lastPlayedAnd(filled(
        "firstName lastName nickName", {{"auth_type", literal(authType)}}, {{"email", literal(email)}}));
    assignments.push_back({"dateRegistered", currentDate()});
    return updateOf(id, std::move(assignments));
}

Statement resendValidation(const std::string& id) {
    return updateOf(
        id, {{"numberOfAdditionalValidationSends", constant(0)}, {"emailValidationCode", constant(1)}});
}

Statement deleteAccount(const std::string& id, const std::string& gameCenterId) {
    return deleteFrom("players", {{"iOSplayerID", gameCenterId}, playerRow(id)});
}

std::vector<Statement> reports(const std::string& id, const std::string& deviceId) {
    const Assignment device = {"deviceID", literal(deviceId)};
    const Assignments session =
        filled("gameVersion devicePlatform iOSplayerID",
               {device, {"serverDateOfSession", currentDate()}, {"serverTimeOfSession", currentTime()}});
    Assignments installation = {{"DB_id", literal(id)}};
    installation.insert(installation.end(), session.begin(), session.end());
    // Needs the session's columns in place already. Position 2 lies behind `DB_id` and `deviceID`,
    // so the list becomes `DB_id`, `deviceID`, `IDFA`, `serverDateOfSession` and so on. `session`
    // itself stays without `IDFA` for its own report.
    installation.insert(installation.begin() + 2, {"IDFA", literal("my IDFA")});
    return {
        insertInto("lives_for_gold", filled("lives gold", {device}, {{"dateTraded", currentDate()}})),
        insertInto("sessions", session),
        insertInto(
            "finishers",
            deviceAnd(filled("friendsInvited cityAndState IPcountry score level lives goldCoins coinsEarned "
                             "accuracy bestFinishedAccuracy auth_type firstName lastName nickName email",
                             {device, {"dateFinished", currentDate()}}))),
        insertInto("bot_suspects", filled("botCount botScreen appsflyer", installation)),
        insertInto("attribution", filled("appsflyer", installation)),
    };
}

// All but the last of these find their row by the player's id; the last goes by the device's.
std::vector<Statement> updates(const std::string& id, const std::string& deviceId) {
    Assignments first = deviceAnd(lastPlayedAnd(filled("gameName")));
    first.push_back({"emailValidationCode", constant(0)});
    // Used twice below. `with` takes its statement by value, so the second use adds
    // `dateFirstPlayed`, right behind `gameName`, to a copy and leaves this one as it is.
    const Statement firstFields = updateOf(id, filled("businessModel store", std::move(first)));
    const Value empty = literal("");
    return {
        firstFields,
        with(firstFields, "dateFirstPlayed", currentDate()),
        wholeRecord(id, {}),
        with(wholeRecord(id, {}), "dateCert1Earned", currentDate()),
        wholeRecordWithEverything(id, deviceId),
        updateOf(id, filled("gValuesEarnedOrPurchased")),
        updateOf(id,
                 filled("gValuesEarnedOrPurchased auth_type firstName lastName nickName email iOSplayerID "
                        "iOSplayerName facebook_ID")),
        registration(id, "GGL", "ann@example.org"),
        with(registration(id, "FB", "ann@example.org"), "facebook_ID", literal("12345678")),
        resendValidation(id),
        updateOf(id, filled("ipCountry", lastPlayedAnd(filled("ipAddress cityAndState longitude latitude")))),
        updateOf(id, filled("bestFinishedAccuracy bestFinishedScore")),
        updateOf(id, {{"giftMessage", empty},
                      {"giftGold", empty},
                      {"giftLives", empty},
                      {"giftUnlocked", empty},
                      {"giftURL", empty}}),
        updateOf(id, {{"deviceID", literal(deviceId)}}),
        updateOf(id, {{"adsShown", increment()}}),
        updateOf(id, filled("appsflyer")),
        update("players", filled("page"), {"deviceID", deviceId}),
    };
}

// These differ only in the columns they ask for, since `read` gives each the same row.
std::vector<Statement> reads(const std::string& id) {
    const auto read = [&](std::vector<std::string> columns) {
        return selectFrom("players", std::move(columns), playerRow(id));
    };
    return {read({"gValues", "emailValidationCode"}),
            read({"gValuesEarnedOrPurchased"}),
            read(allColumns),
            read({"emailValidationCode"}),
            read({"bestFinishedAccuracy"}),
            read({"dateFirstPlayed"}),
            read({"giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL", "dateFirstPlayed"})};
}

// Sets a column in a copy of the statement. One that is already there keeps its place and only
// changes its value, so no column is written twice.
Statement with(Statement statement, const std::string& column, Value value) {
    auto& assignments = statement.assignments;
    const auto written = std::ranges::find(assignments, column, &Assignment::column);
    if (written != assignments.end()) {
        written->value = std::move(value);
        return statement;
    }
    // The end is the fallback when none of the names from `columnsBefore` is in the statement.
    auto place = assignments.end();
    for (const std::string& before : columnsBefore(column)) {
        if (before.empty()) {
            place = assignments.begin();
            break;
        }
        const auto found = std::ranges::find(assignments, before, &Assignment::column);
        // Tries the next name. On a whole record without `notificationsToken`, `nickName` thus
        // lands behind `categoryIndex5`.
        if (found == assignments.end()) continue;
        place = found + 1;
        break;
    }
    assignments.insert(place, {column, std::move(value)});
    return statement;
}

}  // namespace support::sample
