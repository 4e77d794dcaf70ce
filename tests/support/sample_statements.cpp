#include "support/sample_statements.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

namespace support::sample {
namespace {

using namespace protocol;
using Assignments = std::vector<Assignment>;

// Adds a made-up text for each of the columns named, which blanks separate.
Assignments filled(std::string_view columns, Assignments assignments = {}) {
    for (const auto word : std::views::split(columns, ' ')) {
        const std::string column(word.begin(), word.end());
        assignments.push_back({column, literal("my " + column)});
    }
    return assignments;
}

Assignments lastPlayedAnd(Assignments assignments) {
    assignments.push_back({"dateLastPlayed", currentDate()});
    assignments.push_back({"timeLastPlayed", currentTime()});
    assignments.push_back({"localTimeLastPlayed", literal("09:30:00")});
    return assignments;
}

Assignments deviceAnd(Assignments assignments) {
    return filled(
        "devicePlatform deviceDetails deviceArchitecture deviceCountry deviceLanguage "
        "deviceManufacturer deviceModel gameVersion",
        std::move(assignments));
}

Statement updateOf(const std::string& id, Assignments assignments) {
    return update("players", std::move(assignments), playerRow(id));
}

Statement wholeRecordWithEverything(const std::string& id, const std::string& deviceId) {
    Statement statement = wholeRecord(id, {});
    const Assignments optional =
        filled("notificationsToken nickName facebook_ID", {{"deviceID", literal(deviceId)},
                                                           {"dateFirstPlayed", currentDate()},
                                                           {"emailValidationCode", literal("")},
                                                           {"dateCert6Earned", currentDate()}});
    statement.assignments.insert(statement.assignments.end(), optional.begin(), optional.end());
    return statement;
}

}  // namespace

std::string jsonOf(const Record& record) {
    std::array<int, moduleCount> levels{};
    std::array<int, moduleCount> answered{};
    std::array<double, moduleCount> accuracies{};
    for (const auto& [module, level, accuracy] : record.modules) {
        levels.at(module - 1) = level;
        answered.at(module - 1) = 10;
        accuracies.at(module - 1) = accuracy;
    }
    std::string json =
        fmt::format(R"({{"score":{},"registration":{:d},"allModules_level":[{}],)"
                    R"("allModules_numberOfQuestionsAnswered":[{}],"allModules_accuracy":[{}])",
                    record.score, record.registered, fmt::join(levels, ","), fmt::join(answered, ","),
                    fmt::join(accuracies, ","));
    while (json.size() < record.size)
        json += fmt::format(R"(,"anotherField{}":"text {}")", json.size(), record.score);
    return json + "}";
}

Statement findBy(const std::string& column, const std::string& text) {
    return selectFrom("players", {"id", "email"}, {column, text});
}

Statement createRecord(const std::string& deviceId) {
    return insertInto("players", filled("gameName gameVersion", {{"deviceID", literal(deviceId)},
                                                                 {"emailValidationCode", constant(0)},
                                                                 {"dateFirstPlayed", currentDate()}}));
}

Statement wholeRecord(const std::string& id, const Record& record) {
    return updateOf(
        id,
        lastPlayedAnd(deviceAnd(filled(
            "lives level levels accuracy IDFA store questionsAnswered answeredRight categoryIndex1 "
            "categoryIndex2 "
            "categoryIndex3 categoryIndex4 categoryIndex5 rating clickedKnowGod clickedJFP clickedBMR "
            "clickedAd "
            "fbLoginAttempts iOSplayerName businessModel goldCoins coinsEarned friendsInvited certsEarned "
            "rewardVideoCounter currentModuleNumber botCount botScreen botSuspect",
            {{"score", literal(record.score)},
             {"iOSplayerID", literal("")},
             {"gValues", literal(jsonOf(record))}}))));
}

Statement registration(const std::string& id, const std::string& authType, const std::string& email) {
    return updateOf(id,
                    lastPlayedAnd(filled("firstName lastName nickName", {{"auth_type", literal(authType)},
                                                                         {"dateRegistered", currentDate()},
                                                                         {"email", literal(email)}})));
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
    return {
        insertInto("lives_for_gold", filled("lives gold", {device, {"dateTraded", currentDate()}})),
        insertInto("sessions", session),
        insertInto("finishers",
                   deviceAnd(filled(
                       "auth_type friendsInvited firstName lastName nickName email cityAndState IPcountry "
                       "score level lives goldCoins coinsEarned accuracy bestFinishedAccuracy",
                       {device, {"dateFinished", currentDate()}}))),
        with(insertInto("bot_suspects", filled("IDFA botCount botScreen appsflyer", session)), "DB_id",
             literal(id)),
        with(insertInto("attribution", filled("IDFA appsflyer", session)), "DB_id", literal(id)),
    };
}

std::vector<Statement> updates(const std::string& id, const std::string& deviceId) {
    const Statement firstFields = updateOf(
        id, lastPlayedAnd(
                deviceAnd(filled("gameName businessModel store", {{"emailValidationCode", constant(0)}}))));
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
        updateOf(id, lastPlayedAnd(filled("ipAddress cityAndState longitude latitude ipCountry"))),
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

Statement with(Statement statement, const std::string& column, Value value) {
    std::erase_if(statement.assignments, [&](const Assignment& one) { return one.column == column; });
    statement.assignments.push_back({column, std::move(value)});
    return statement;
}

}  // namespace support::sample
