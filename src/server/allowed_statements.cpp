#include "server/allowed_statements.h"

#include <algorithm>

#include "server/refusal.h"
#include "server/storage/schema.h"

namespace server {
namespace {

using protocol::Assignment;
using protocol::constant;
using protocol::Statement;
using protocol::Value;
using Kind = Statement::Kind;
using Names = std::vector<std::string>;

// A column that a statement writes: with any literal, or with just the one value given.
struct Column {
    Column(const char* name) : name(name) {}  // NOLINT(google-explicit-constructor): keeps the list readable
    Column(std::string_view name, std::optional<Value> value) : name(name), value(std::move(value)) {}

    bool isWrittenBy(const Assignment& assignment) const {
        if (assignment.column != name) return false;
        return value ? assignment.value == *value : assignment.value.kind == Value::Kind::literal;
    }

    std::string_view name;
    std::optional<Value> value;
};
using Columns = std::vector<Column>;

Column today(std::string_view name) { return {name, protocol::currentDate()}; }
Column now(std::string_view name) { return {name, protocol::currentTime()}; }
Column emptied(std::string_view name) { return {name, protocol::literal("")}; }

struct Allowed {
    Action action;
    Kind kind;
    std::string table = "players";
    Names reads;
    Columns writes;
    std::vector<Columns> mayWrite;  // each group whole or not at all
    Names where;
};

Allowed find(const char* key) {
    return {.action = Action::readPlayer, .kind = Kind::select, .reads = {"id", "email"}, .where = {key}};
}

Allowed read(Names columns) {
    return {.action = Action::readPlayer, .kind = Kind::select, .reads = std::move(columns), .where = {"id"}};
}

Allowed update(Columns writes, std::vector<Columns> mayWrite = {}, Action action = Action::updatePlayer) {
    return {.action = action,
            .kind = Kind::update,
            .writes = std::move(writes),
            .mayWrite = std::move(mayWrite),
            .where = {"id"}};
}

// A report fills every column of its table, and its date and time are the server's.
Allowed report(const ReportTable& table) {
    Allowed allowed{.action = Action::addReport, .kind = Kind::insert, .table = table.name};
    for (const std::string_view name : table.columns) {
        const bool isDate = name.starts_with("date") || name == "serverDateOfSession";
        const bool isTime = name == "serverTimeOfSession";
        allowed.writes.push_back(isDate ? today(name) : isTime ? now(name) : Column(name, std::nullopt));
    }
    return allowed;
}

// The comments name the game's commands.
// clang-format off
std::vector<Allowed> playerStatements() {
    return {
        find("deviceID"),                          // getDB_id
        find("iOSplayerID"),                       // findIDfromIOSplayerID
        read({"gValues", "emailValidationCode"}),  // restoreDeviceRecord
        read({"gValuesEarnedOrPurchased"}),        // restoreEarnedAndPurchased
        read(protocol::allColumns),                // restoreGameFromOldFields
        read({"emailValidationCode"}),             // waitingForValidation, ...OnceThenResendEmail
        read({"bestFinishedAccuracy"}),            // getBestFinishedAccuracy
        read({"dateFirstPlayed"}),                 // getDateFirstPlayed
        read({"giftMessage", "giftGold", "giftLives", "giftUnlocked", "giftURL", "dateFirstPlayed"}),  // gift

        // createRecord
        {.action = Action::createPlayer, .kind = Kind::insert,
         .writes = {"deviceID", {"emailValidationCode", constant(0)}, "gameName", today("dateFirstPlayed"),
                    "gameVersion"}},
        // createFirstFields
        update({"gameName", today("dateLastPlayed"), now("timeLastPlayed"), "localTimeLastPlayed",
                "devicePlatform", "deviceDetails", "deviceArchitecture", "deviceCountry", "deviceLanguage",
                "deviceManufacturer", "deviceModel", "gameVersion", {"emailValidationCode", constant(0)},
                "businessModel", "store"},
               {{today("dateFirstPlayed")}}),
        // updateMainGameVariables
        update({"score", "lives", "level", "levels", "accuracy", "IDFA", today("dateLastPlayed"),
                now("timeLastPlayed"), "localTimeLastPlayed", "devicePlatform", "deviceDetails",
                "deviceCountry", "deviceLanguage", "deviceManufacturer", "deviceModel", "deviceArchitecture",
                "gameVersion", "store", "questionsAnswered", "answeredRight", "categoryIndex1",
                "categoryIndex2", "categoryIndex3", "categoryIndex4", "categoryIndex5", "rating",
                "clickedKnowGod", "clickedJFP", "clickedBMR", "clickedAd", "fbLoginAttempts", "iOSplayerID",
                "iOSplayerName", "businessModel", "goldCoins", "coinsEarned", "friendsInvited", "certsEarned",
                "rewardVideoCounter", "currentModuleNumber", "botCount", "botScreen", "botSuspect", "gValues"},
               {{"deviceID"}, {today("dateFirstPlayed")}, {"notificationsToken"}, {"nickName"}, {"facebook_ID"},
                {emptied("emailValidationCode")}, {today("dateCert1Earned")}, {today("dateCert2Earned")},
                {today("dateCert3Earned")}, {today("dateCert4Earned")}, {today("dateCert5Earned")},
                {today("dateCert6Earned")}},
               Action::updateWholeRecord),
        // updateGvaluesEarnedOrPurchased
        update({"gValuesEarnedOrPurchased"},
               {{"auth_type", "firstName", "lastName", "nickName", "email"},
                Columns{Column("iOSplayerID"), Column("iOSplayerName")}, {"facebook_ID"}}),
        // sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail
        update({"auth_type", today("dateLastPlayed"), now("timeLastPlayed"), "localTimeLastPlayed",
                today("dateRegistered"), "firstName", "lastName", "nickName", "email"},
               {{"facebook_ID"}}, Action::registerPlayer),
        // resendValidationEmailAfterInitialEmailsAlreadySent
        update({{"numberOfAdditionalValidationSends", constant(0)}, {"emailValidationCode", constant(1)}}, {},
               Action::resendValidation),
        // sendLocation
        update({"ipAddress", "cityAndState", "longitude", "latitude", today("dateLastPlayed"),
                now("timeLastPlayed"), "localTimeLastPlayed", "ipCountry"}),
        // clearGift
        update({emptied("giftMessage"), emptied("giftGold"), emptied("giftLives"), emptied("giftUnlocked"),
                emptied("giftURL")}),
        update({"bestFinishedAccuracy", "bestFinishedScore"}),  // setBestFinishedAccuracy
        update({"deviceID"}),                                   // fixDeviceID
        update({Column("adsShown", protocol::increment())}),    // reportAdShown
        update({"appsflyer"}),                                  // reportAttributionToPlayersTable
        // reportPage
        {.action = Action::updatePlayer, .kind = Kind::update, .writes = {"page"}, .where = {"deviceID"}},
        // deleteAccount
        {.action = Action::deletePlayer, .kind = Kind::remove, .where = {"iOSplayerID", "id"}},
    };
}
// clang-format on

std::vector<Allowed> allStatements() {
    std::vector<Allowed> all = playerStatements();
    for (const ReportTable& table : reportTables()) all.push_back(report(table));
    for (int module = 1; module <= protocol::moduleCount; ++module) {
        const std::string table = protocol::rankingTable(module);
        all.push_back({.action = Action::readTopRank, .kind = Kind::topRank, .table = table});
        all.push_back(
            {.action = Action::readRankWindow, .kind = Kind::rankWindow, .table = table, .where = {"id"}});
    }
    return all;
}

bool writesAll(const Statement& statement, const Columns& columns) {
    return std::ranges::all_of(columns, [&](const Column& column) {
        return std::ranges::any_of(statement.assignments,
                                   [&](const Assignment& one) { return column.isWrittenBy(one); });
    });
}

bool writesJustWhatIsAllowed(const Statement& statement, const Allowed& allowed) {
    if (!writesAll(statement, allowed.writes)) return false;
    std::size_t accountedFor = allowed.writes.size();
    for (const Columns& group : allowed.mayWrite) {
        if (writesAll(statement, group)) accountedFor += group.size();
    }
    return accountedFor == statement.assignments.size();
}

bool matches(const Statement& statement, const Allowed& allowed) {
    return statement.kind == allowed.kind && statement.table == allowed.table &&
           std::ranges::is_permutation(statement.columns, allowed.reads) &&
           std::ranges::is_permutation(statement.conditions, allowed.where, {},
                                       &protocol::Condition::column) &&
           writesJustWhatIsAllowed(statement, allowed);
}

void checkValue(std::string_view column, std::string_view text) {
    if (isKeyColumn(column) && text.size() > maxKeyLength) throw Refusal("an id is too long");
    if (column == "email" && text.find_first_of("\r\n") != std::string_view::npos) {
        throw Refusal("a mail address cannot hold a line break");
    }
    if (column == "id" && (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)) {
        throw Refusal("a server id is made of digits");
    }
}

}  // namespace

Action admit(const Statement& statement) {
    static const std::vector<Allowed> all = allStatements();
    const auto allowed =
        std::ranges::find_if(all, [&](const Allowed& one) { return matches(statement, one); });
    if (allowed == all.end()) throw Refusal("this is not one of the game's statements");

    for (const auto& [column, value] : statement.assignments) checkValue(column, value.text);
    for (const auto& [column, text] : statement.conditions) checkValue(column, text);
    return allowed->action;
}

}  // namespace server
