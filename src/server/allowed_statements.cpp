/*
 * Decides whether a parsed statement is one that the server accepts, and which action it stands
 * for. admit compares it with a list of allowed shapes by kind, table, columns read, condition
 * columns and written columns, and refuses it when none fits. It then checks the values, with
 * tighter length limits for shapes marked as reports. The list is built on the first call from
 * small helpers such as find, read, update and report, and kept from then on.
 */
#include "server/allowed_statements.h"

#include <algorithm>
#include <set>
#include <span>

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
    // Leaves the fixed value unset, so the column takes any literal.
    Column(const char* name) : name(name) {}  // NOLINT(google-explicit-constructor): keeps the list readable
    Column(std::string_view name, std::optional<Value> value) : name(name), value(std::move(value)) {}

    // Without a fixed value just a literal passes, so a constant, a date or an increment is
    // accepted only where the list names it. A fixed value must agree in kind and text:
    // constant(0) matches an unquoted 0 but not the literal '0'.
    bool isWrittenBy(const Assignment& assignment) const {
        if (assignment.column != name) return false;
        return value ? assignment.value == *value : assignment.value.kind == Value::Kind::literal;
    }

    // A view and not a copy, so the name has to outlive the list; the string literals used here
    // do.
    std::string_view name;
    std::optional<Value> value;
};
using Columns = std::vector<Column>;

// This and the next two pin a column to a single value. A date sent as a literal is therefore
// refused where today() is listed.
Column today(std::string_view name) { return {name, protocol::currentDate()}; }
Column now(std::string_view name) { return {name, protocol::currentTime()}; }
// Admits the empty literal alone: a statement can clear such a column but not put text into it.
Column emptied(std::string_view name) { return {name, protocol::literal("")}; }

// A stretch of the columns that the game writes, at its place among them: always, or only when the game has
// it to send, in one of the forms listed.
struct Part {
    // This and the next constructor make a compulsory part with one form of one column, which lets
    // the lists below mix bare names, columns and optional groups.
    Part(const char* name) : forms{{name}} {}            // NOLINT(google-explicit-constructor): likewise
    Part(Column column) : forms{{std::move(column)}} {}  // NOLINT(google-explicit-constructor): likewise
    Part(std::vector<Columns> forms, bool isOptional) : forms(std::move(forms)), isOptional(isOptional) {}

    // Alternatives, each a run of neighbouring columns. One form has to match completely before
    // the next part is tried.
    std::vector<Columns> forms;
    bool isOptional = false;
};
using Parts = std::vector<Part>;

// The group comes whole or not at all: of optional({"iOSplayerID", "iOSplayerName"}), one column
// without the other does not match.
Part optional(Columns columns) { return {{std::move(columns)}, true}; }
// At most one of the forms may appear.
Part oneOrNone(std::vector<Columns> forms) { return {std::move(forms), true}; }

// One accepted shape of statement. A list left empty is a demand as well: the statement must then
// have no such columns, assignments or conditions.
struct Allowed {
    Action action;
    Kind kind;
    std::string table = "players";
    // Compared in full and in order. For a select, an empty list stands for reading all columns.
    Names reads;
    Parts writes;
    // Just the names of the condition columns, in order; their texts are left to checkValue.
    Names where;
    // Makes admit hold each assigned value to longestReportValue.
    bool isReport = false;
};

// Looks a player up by some other key than the server id, and may read no more than these two
// columns.
Allowed find(const char* key) {
    return {.action = Action::readPlayer, .kind = Kind::select, .reads = {"id", "email"}, .where = {key}};
}

Allowed read(Names columns) {
    return {.action = Action::readPlayer, .kind = Kind::select, .reads = std::move(columns), .where = {"id"}};
}

// Ties the update to a row chosen by id; a shape with another key, such as the one for "page", is
// spelled out in full.
Allowed update(Parts writes, Action action = Action::updatePlayer) {
    return {.action = action, .kind = Kind::update, .writes = std::move(writes), .where = {"id"}};
}

// An insert, so it has no conditions.
Allowed report(std::string table, Parts writes) {
    return {.action = Action::addReport,
            .kind = Kind::insert,
            .table = std::move(table),
            .writes = std::move(writes),
            .isReport = true};
}

// Puts the report limits on an update of the players table. The argument is a copy, so marking it
// leaves the caller's shape alone.
Allowed reportToRow(Allowed allowed) {
    allowed.isReport = true;
    return allowed;
}

// The date columns of the certificates, one of which a whole-record update may carry.
std::vector<Columns> certificateDates() {
    std::vector<Columns> forms;
    for (const char* name : {"dateCert1Earned", "dateCert2Earned", "dateCert3Earned", "dateCert4Earned",
                             "dateCert5Earned", "dateCert6Earned"}) {
        // Each name is a form of its own, so oneOrNone accepts one date at most in a statement.
        forms.push_back({today(name)});
    }
    return forms;
}

// The comments name the game's commands. Each list is in the order in which the game writes the columns.
// clang-format off
const Parts lastPlayed = {today("dateLastPlayed"), now("timeLastPlayed"), "localTimeLastPlayed"};
// A run of columns shared by several shapes below. A change here alters what is accepted in every
// one of them.
const Parts device = {"devicePlatform", "deviceDetails", "deviceCountry", "deviceLanguage", "deviceManufacturer",
                      "deviceModel", "deviceArchitecture", "gameVersion"};
const Parts session = {today("serverDateOfSession"), now("serverTimeOfSession"), "gameVersion", "devicePlatform",
                       "iOSplayerID"};

// Strings the pieces together into one flat list in the order given, as writesInOrder expects.
Parts joined(std::initializer_list<Parts> pieces) {
    Parts all;
    for (const Parts& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// Column order is part of each shape, because writesInOrder compares by position. When the game
// adds, drops or moves a written column, the matching entry has to change with it, or the
// statement is refused. A new column in a report also falls under longestReportText unless
// longestReportValue gives it another limit.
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
         .writes = {"deviceID", Column("emailValidationCode", constant(0)), "gameName", today("dateFirstPlayed"),
                    "gameVersion"}},
        // createFirstFields
        update(joined({{"gameName", optional({today("dateFirstPlayed")})}, lastPlayed, device,
                       {Column("emailValidationCode", constant(0)), "businessModel", "store"}})),
        // updateMainGameVariables
        update(joined({{"score", "lives", "level", "levels", "accuracy", optional({"deviceID"}), "IDFA",
                        optional({today("dateFirstPlayed")})},
                       lastPlayed, device,
                       {"store", "questionsAnswered", "answeredRight", "categoryIndex1", "categoryIndex2",
                        "categoryIndex3", "categoryIndex4", "categoryIndex5", optional({"notificationsToken"}),
                        optional({"nickName"}), "rating", "clickedKnowGod", "clickedJFP", "clickedBMR", "clickedAd",
                        // The address is taken as validated only for a social network's account.
                        oneOrNone({{"facebook_ID", emptied("emailValidationCode")}, {"facebook_ID"}}),
                        "fbLoginAttempts", "iOSplayerID", "iOSplayerName", "businessModel",
                        oneOrNone(certificateDates()), "goldCoins", "coinsEarned", "friendsInvited",
                        "certsEarned", "rewardVideoCounter", "currentModuleNumber", "botCount", "botScreen",
                        "botSuspect", "gValues"}}),
               Action::updateWholeRecord),
        // updateGvaluesEarnedOrPurchased
        update({"gValuesEarnedOrPurchased", optional({"auth_type", "firstName", "lastName", "nickName", "email"}),
                optional({"iOSplayerID", "iOSplayerName"}), optional({"facebook_ID"})}),
        // sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail
        update(joined({{"auth_type", "firstName", "lastName", "nickName", "email"}, lastPlayed,
                       {today("dateRegistered"), optional({"facebook_ID"})}}),
               Action::registerPlayer),
        // resendValidationEmailAfterInitialEmailsAlreadySent
        update({Column("numberOfAdditionalValidationSends", constant(0)),
                Column("emailValidationCode", constant(1))},
               Action::resendValidation),
        // sendLocation
        update(joined({{"ipAddress", "cityAndState", "longitude", "latitude"}, lastPlayed, {"ipCountry"}})),
        // clearGift
        update({emptied("giftMessage"), emptied("giftGold"), emptied("giftLives"), emptied("giftUnlocked"),
                emptied("giftURL")}),
        update({"bestFinishedAccuracy", "bestFinishedScore"}),                  // setBestFinishedAccuracy
        update({"deviceID"}),                                                   // fixDeviceID
        reportToRow(update({Column("adsShown", protocol::increment())})),      // reportAdShown
        reportToRow(update({"appsflyer"})),                                     // reportAttributionToPlayersTable
        // reportPage
        reportToRow({.action = Action::updatePlayer, .kind = Kind::update, .writes = {"page"},
                     .where = {"deviceID"}}),
        // deleteAccount
        {.action = Action::deletePlayer, .kind = Kind::remove, .where = {"iOSplayerID", "id"}},

        // reportGoldForLivesTrade
        report("lives_for_gold", {"deviceID", "lives", "gold", today("dateTraded")}),
        // reportSession
        report("sessions", joined({{"deviceID"}, session})),
        // addToFinishers
        report("finishers",
               joined({{"deviceID", today("dateFinished"), "friendsInvited", "cityAndState", "IPcountry", "score",
                        "level", "lives", "goldCoins", "coinsEarned", "accuracy", "bestFinishedAccuracy",
                        "auth_type", "firstName", "lastName", "nickName", "email"},
                       device})),
        // reportBotSuspect
        report("bot_suspects",
               joined({{"DB_id", "deviceID", "IDFA"}, session, {"botCount", "botScreen", "appsflyer"}})),
        // reportAttribution
        report("attribution", joined({{"DB_id", "deviceID", "IDFA"}, session, {"appsflyer"}})),
    };
}
// clang-format on

std::vector<Allowed> allStatements() {
    std::vector<Allowed> all = playerStatements();
    // Adds two shapes for each module, so 14 for the 7 modules. Taking the names from rankingTable
    // keeps them equal to those that topRank and rankWindow put into a statement.
    for (int module = 1; module <= protocol::moduleCount; ++module) {
        const std::string table = protocol::rankingTable(module);
        // Needs no condition column, since the test for the first rank belongs to the kind itself.
        all.push_back({.action = Action::readTopRank, .kind = Kind::topRank, .table = table});
        all.push_back(
            {.action = Action::readRankWindow, .kind = Kind::rankWindow, .table = table, .where = {"id"}});
    }
    return all;
}

bool beginsWith(std::span<const Assignment> assignments, const Columns& form) {
    // The size test has to come first, because first() requires that many assignments to exist.
    return form.size() <= assignments.size() &&
           std::ranges::equal(
               form, assignments.first(form.size()),
               [](const Column& column, const Assignment& one) { return column.isWrittenBy(one); });
}

// Tries each way in which the parts could have written the assignments, which the distinct names keep few.
bool writesInOrder(std::span<const Part> parts, std::span<const Assignment> assignments) {
    // With the parts used up, leftover assignments mean extra columns, and the match fails.
    if (parts.empty()) return assignments.empty();
    const Part& part = parts.front();
    // A form counts only if the remaining parts also fit what follows it; otherwise the next form
    // is tried. Take "facebook_ID" followed by "fbLoginAttempts": the first form wants an emptied
    // "emailValidationCode" in second place and fails, then the form with "facebook_ID" alone uses
    // up one assignment and the match goes on from "fbLoginAttempts".
    const bool asOneOfItsForms = std::ranges::any_of(part.forms, [&](const Columns& form) {
        return beginsWith(assignments, form) &&
               writesInOrder(parts.subspan(1), assignments.subspan(form.size()));
    });
    // Leaving the part out is tried last, and just for an optional one. A compulsory part that
    // fits nowhere fails this whole branch.
    return asOneOfItsForms || (part.isOptional && writesInOrder(parts.subspan(1), assignments));
}

// Order matters for conditions too: the deletion of a player has to name "iOSplayerID" before
// "id".
bool matches(const Statement& statement, const Allowed& allowed) {
    return statement.kind == allowed.kind && statement.table == allowed.table &&
           statement.columns == allowed.reads &&
           std::ranges::equal(statement.conditions, allowed.where, {}, &protocol::Condition::column) &&
           writesInOrder(allowed.writes, statement.assignments);
}

// Applies to assigned values and condition texts alike, whichever shape matched. Lengths are
// counted in bytes.
void checkValue(std::string_view column, std::string_view text) {
    if (isKeyColumn(column) && text.size() > maxKeyLength) throw Refusal("an id is too long");
    if (column == "email" && text.find_first_of("\r\n") != std::string_view::npos) {
        throw Refusal("a mail address cannot hold a line break");
    }
    // The search for a non-digit finds nothing in an empty text, so emptiness needs its own test.
    if (column == "id" && (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)) {
        throw Refusal("a server id is made of digits");
    }
}

// The longest value of a report's column: as long as the game can make it where it has a bound, such as a
// number or the place that it cuts, and far beyond what any player has where it has none, such as a name.
std::size_t longestReportValue(std::string_view column) {
    static const std::set<std::string_view> numbers = {
        "lives",       "gold",     "friendsInvited",       "score",    "level", "goldCoins",
        "coinsEarned", "accuracy", "bestFinishedAccuracy", "botCount", "page"};
    // Asked first, so that a key column has the same limit here as in checkValue.
    if (isKeyColumn(column)) return maxKeyLength;
    if (numbers.contains(column)) return longestReportNumber;
    if (column == "cityAndState" || column == "IPcountry") return longestReportPlace;
    if (column == "appsflyer") return longestAttribution;
    // Applies to each column not singled out above, so a new numeric column gets this limit until
    // it joins the set.
    return longestReportText;
}

}  // namespace

// Throws Refusal for a statement that fits no shape or holds an unacceptable value, so a returned
// action means that both checks passed. The first fitting shape wins: if two could fit the same
// statement, the earlier one would decide the action and whether the report limits apply.
Action admit(const Statement& statement) {
    // Built on the first call from lists that are themselves set up during static initialisation,
    // so admit must not be called from another file's static initialisers.
    static const std::vector<Allowed> all = allStatements();
    const auto allowed =
        std::ranges::find_if(all, [&](const Allowed& one) { return matches(statement, one); });
    if (allowed == all.end()) throw Refusal("this is not one of the game's statements");

    for (const auto& [column, value] : statement.assignments) {
        checkValue(column, value.text);
        // Measures the assignments alone; the conditions of a report go through checkValue below
        // without this limit.
        if (allowed->isReport && value.text.size() > longestReportValue(column)) {
            throw Refusal("a report holds a value longer than the game sends");
        }
    }
    for (const auto& [column, text] : statement.conditions) checkValue(column, text);
    return allowed->action;
}

}  // namespace server
