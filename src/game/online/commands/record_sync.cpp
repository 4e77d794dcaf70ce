// Mirroring the saved record to the player's row. A change of the earned values sends the earned record;
// its reply sends the whole record; and that reply refreshes the ranking.
#include <utility>

#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/rules/player_identity.h"
#include "game/state/text.h"

namespace game::commands {
namespace {

// Shared by the list of allowed columns and by settle, which must agree on the name.
constexpr const char* moduleCertificateDate = "dateCert6Earned";

// Encodes just the listed fields of the record, while the gValues column of the whole update takes
// encodeRecord without a list.
std::string encodeEarnedRecord() {
    // clang-format off
    return encodeRecord(G, {
        "score", "level", "levels", "lives", "goldCoins", "coinsEarned", "friendsInvited",
        "questionModulesUnlocked", "currentQuestionsModule", "currentQuestionsModuleNumber",
        "allModules_level", "allModules_certsEarned", "allModules_bestFinishedAccuracy",
        "allModules_bestFinishedScore", "allModules_questionCounterPerCategory",
        "allModules_numberOfQuestionsAnswered", "allModules_numberOfQuestionsAnsweredRight",
        "email", "registration", "auth_type", "facebook_ID", "iOSplayerID", "iOSplayerName",
        "nickName", "firstName", "lastName"});
    // clang-format on
}

Columns gameCenterColumns() {
    return {{"iOSplayerID", literal(G.iOSplayerID)}, {"iOSplayerName", literal(G.iOSplayerName)}};
}

Columns answerColumns() {
    Columns columns{{"questionsAnswered", literal(G.numberOfQuestionsAnswered)},
                    {"answeredRight", literal(G.numberOfQuestionsAnsweredRight)}};
    for (int category = 1; category <= categoryCount; ++category) {
        columns.push_back({"categoryIndex" + std::to_string(category),
                           literal(G.questionCounterPerCategory[category + 1])});
    }
    return columns;
}

// Cuts the record's nickname too.
Columns cutNicknameColumns() {
    // The exchange stores the cut name and hands back the old one. When the two are equal nothing
    // was cut, and the column is left out of the update.
    const std::string cut = cutNickname(G.nickName);
    if (std::exchange(G.nickName, cut) == cut) return {};
    return {{"nickName", literal(cut)}};
}

// A facebook_ID of "0" means none, and is not sent. With an auth_type of exactly "FB" the
// validation code is emptied, which checkValidation reads as validated.
Columns socialColumns() {
    Columns columns;
    if (G.facebook_ID != "0") {
        columns.push_back({"facebook_ID", literal(G.facebook_ID)});
        // The social network has vouched for the address.
        if (G.auth_type == "FB") columns.push_back({"emailValidationCode", literal("")});
    }
    columns.push_back({"fbLoginAttempts", literal(G.fbLoginAttempts)});
    return columns;
}

// The name comes from a file, and a column's name cannot be quoted.
Columns certificateDateColumns() {
    const Texts allowed{"dateCert1Earned", "dateCert2Earned", "dateCert3Earned",
                        "dateCert4Earned", "dateCert5Earned", moduleCertificateDate};
    // With no date waiting this becomes the empty text, which is not in the list, so no column is
    // added. The date written is that of the sending.
    const std::string column = G.reportDateCertEarnedToThisField.value_or("");
    if (!allowed.contains(column)) return {};
    return {{column, currentDate()}};
}

// Building the list also changes state: it lowers writeOverDeviceID and may shorten the nickname.
// Call it once for each update that is really sent.
Columns wholeRecordColumns() {
    Columns columns{{"score", literal(G.score)},
                    {"lives", literal(G.lives)},
                    {"level", literal(G.level)},
                    {"levels", literal(G.levels)},
                    {"accuracy", literal(G.accuracy)}};
    // Lowered as the statement is built, unlike the token's flag and the certificate's date, which
    // wait for the reply.
    if (std::exchange(processFlags.writeOverDeviceID, false))
        columns.push_back({"deviceID", literal(G.deviceID)});
    columns.push_back({"IDFA", literal(G.IDFA)});
    append(columns, firstPlayedColumns());
    append(columns, lastPlayedColumns());
    append(columns, deviceColumns());
    columns.push_back({"store", literal(G.store)});
    append(columns, answerColumns());
    // The flag stays up here, so the token goes along with every update until settle lowers it.
    if (processFlags.updateNotificationsTokenInDB) {
        columns.push_back({"notificationsToken", literal(G.notificationsToken)});
    }
    // Must come before encodeRecord(G) below, so that gValues holds the same cut nickname as the
    // column.
    append(columns, cutNicknameColumns());
    append(columns, {{"rating", literal(G.rating)},
                     {"clickedKnowGod", literal(G.clickedKnowGod)},
                     {"clickedJFP", literal(G.clickedJFP)},
                     {"clickedBMR", literal(G.clickedBMR)},
                     {"clickedAd", literal(G.clickedOurAd)}});
    append(columns, socialColumns());
    append(columns, gameCenterColumns());
    columns.push_back({"businessModel", literal(G.businessModel)});
    append(columns, certificateDateColumns());

    // Module 1 is written as an empty text, module 3 as its number.
    const int module = G.currentQuestionsModuleNumber;
    append(columns, {{"goldCoins", literal(G.goldCoins)},
                     {"coinsEarned", literal(G.coinsEarned)},
                     {"friendsInvited", literal(G.friendsInvited)},
                     {"certsEarned", literal(G.certsEarned)},
                     {"rewardVideoCounter", literal(G.rewardVideoCounter)},
                     {"currentModuleNumber", module > 1 ? literal(module) : literal("")},
                     {"botCount", literal(G.botCount)},
                     {"botScreen", literal(G.botScreen)},
                     {"botSuspect", literal(G.botSuspect)},
                     {"gValues", literal(encodeRecord(G))}});
    return columns;
}

// What an update takes along once. Its reply settles only that, and not what has come up since.
struct Errands {
    // Empty when the update carried no token that was due.
    std::optional<std::string> token;
    std::optional<std::string> certificateDate;
};

Errands errandsNow() {
    // Without a server id nothing is noted as taken along, so a waiting certificate date stays due
    // even if the id arrives before the reply.
    if (!G.hasServerId()) return {};
    Errands errands{.certificateDate = G.reportDateCertEarnedToThisField};
    if (processFlags.updateNotificationsTokenInDB) errands.token = G.notificationsToken;
    return errands;
}

void settle(const Errands& done) {
    // If the token changed while the reply was awaited, the two differ and the flag stays up, so
    // the new token goes with the next update.
    if (done.token == G.notificationsToken) processFlags.updateNotificationsTokenInDB = false;

    // A reference, so the assignments below change the saved record itself.
    auto& date = G.reportDateCertEarnedToThisField;
    // Suppose "dateCert2Earned" was sent and "dateCert3Earned" was set before the reply came: they
    // differ, and the newer one is kept for the next update.
    if (!date || date != done.certificateDate) return;
    // The last category earns the module's certificate too, whose date goes with the next update.
    if (date != moduleCertificateDate && G.certsEarned == "YYYYYY") {
        // The record has room for one waiting name, so the two dates need two updates. With all
        // six certificates earned, a settled "dateCert5Earned" turns into "dateCert6Earned", and
        // settling that one takes the other branch and ends the chain.
        date = moduleCertificateDate;
    } else {
        date.reset();
    }
    // Saved at once, so that a restart does not send a settled date again under a later day.
    saveGame();
}

}  // namespace

Request updateMainGameVariables() {
    if (G.isConnected()) {
        // getRankings returns unless it finds this value, so it has to be set before the reply
        // calls it.
        V.gettingRanking = RankingFlag::preparingforbusy;
        // A new refresh begins, however many empty replies the last one had.
        V.receivedRankPlayersAndGetRange = 0;
    }
    // The errands are noted in the same call that builds the columns, so they describe this
    // statement and not the record as it is when the reply comes.
    const auto onReply = [errands = errandsNow()](const Reply& reply) {
        if (!reply.resultPresent()) return;
        if (G.hasServerId()) {
            settle(errands);
            getRankings();
        } else if (!std::exchange(processFlags.triedToGetDB_id, true)) {
            // Without an id the row is looked up instead. The flag is shared with
            // findServerRowAtStart, so whichever comes first sends the lookup and the other does
            // not repeat it.
            followUp(Command::getDB_id);
        }
    };
    return {updatePlayerRow(wholeRecordColumns()), onReply};
}

Request updateGvaluesEarnedOrPurchased() {
    Columns columns{{"gValuesEarnedOrPurchased", literal(encodeEarnedRecord())}};
    // A player who is not connected sends no names or address, only the encoded record and what
    // auth_type adds below.
    if (G.isConnected()) append(columns, accountColumns());
    // These look for a part of auth_type, so a text holding both "ASI" and "FB" adds both groups.
    if (contains(G.auth_type, "ASI")) append(columns, gameCenterColumns());
    if (contains(G.auth_type, "FB")) columns.push_back({"facebook_ID", literal(G.facebook_ID)});
    // The whole record follows only once this update is confirmed, so a failed one does not set
    // off the rest of the chain.
    return {updatePlayerRow(columns), whenConfirmedSend(Command::updateMainGameVariables)};
}

}  // namespace game::commands
