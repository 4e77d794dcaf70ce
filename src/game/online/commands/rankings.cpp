// Fetching the worldwide ranking of the current module: first the player ranked first, then the window of
// ranks around this player. The progress screen waits on V.gettingRanking and draws V.DB_rankList.
#include "game/frame/systemsetup.h"
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/rules/ranking_layout.h"
#include "game/rules/ranking_window.h"
#include "game/state/zprint.h"

namespace game {

void getRankings() {
    if (!G.hasServerId() || !G.isConnected() || processFlags.startOver) return;
    if (V.gettingRanking != RankingFlag::preparingforbusy) return;
    // With a ranking to show meanwhile, the server is given time to count the new score in.
    const double wait = V.DB_rankList.empty() ? 1 : 4500;
    followUp(Command::getTopPlayerFromCronRank, wait + 200);
}

namespace commands {
namespace {

constexpr double retryDelay = 350;

void addRows(const protocol::Rows& rows, int first, int count) {
    const int listed = V.DB_rankList.size();
    for (int row = first; row < first + count; ++row) addToRankingList(V.DB_rankList, rows, row);
    for (int added = listed + 1; added <= V.DB_rankList.size(); ++added) {
        const std::string socialId = V.DB_rankList[added].facebook_ID;
        if (socialId != "0") getFBphoto(socialId);
    }
}

// Earlier versions stored a placeholder for some devices.
void repairDeviceId(const std::string& stored) {
    if (stored.size() < 3 || stored.size() > 6) return;
    getCurrentDeviceID();
    followUp(Command::fixDeviceID, 1000);
}

void addWindow(const protocol::Rows& rows) {
    const std::optional<int> ownRow = findOwnRow(rows, G);
    if (ownRow) repairDeviceId(protocol::getDBfieldResponse("deviceID", rows, *ownRow).value_or(""));
    const int count = rankingRowsThatFit(V);
    addRows(rows, firstRowOfWindow(ownRow, count), count);
    List<std::string> ranks;
    for (const RankingRow& row : V.DB_rankList) ranks.add(row.rank);
    showRankList("ranks ", ranks);
}

void L_gotTopPlayer(const Reply& reply, const std::string& module) {
    if (!reply.resultPresent()) return;
    // However many refreshes found the ranking empty, one goes on asking.
    V.topPlayerRetry.cancel();
    if (!hasRecord(reply)) {
        // A module that nobody has played yet has no one ranked first; the progress screen then stops
        // waiting as it does for the window.
        if (++V.receivedRankPlayersAndGetRange < V.maxDBqueriesForRankings)
            V.topPlayerRetry = followUp(Command::getTopPlayerFromCronRank, retryDelay);
    } else if (module != G.currentQuestionsModule) {
        V.gettingRanking = RankingFlag::unset;
    } else {
        V.DB_rankList.clear();
        addRows(*reply.rows, firstRecordRow, 1);
        V.receivedRankPlayersAndGetRange = 0;
        followUp(Command::rankPlayersAndGetRange, 100);
    }
}

void L_gotWindow(const Reply& reply, const std::string& module) {
    if (!reply.resultPresent()) {
        V.DB_rankList.clear();
        getRankings();
    } else if (!hasRecord(reply)) {
        if (++V.receivedRankPlayersAndGetRange < V.maxDBqueriesForRankings) {
            followUp(Command::rankPlayersAndGetRange, retryDelay);
        }
    } else {
        V.receivedRankPlayersAndGetRange = 0;
        if (module == G.currentQuestionsModule && module == V.questionModuleAtRankingRequest)
            addWindow(*reply.rows);
        V.gettingRanking = RankingFlag::unset;
    }
}

Request readRanking(const protocol::Statement& statement,
                    void (*handler)(const Reply&, const std::string& module)) {
    if (G.isConnected()) V.gettingRanking = RankingFlag::busy;
    return {toSql(statement),
            [handler, module = G.currentQuestionsModule](const Reply& reply) { handler(reply, module); }};
}

}  // namespace

Request getTopPlayerFromCronRank() {
    V.questionModuleAtRankingRequest = G.currentQuestionsModule;
    return readRanking(protocol::topRank(G.currentQuestionsModuleNumber), L_gotTopPlayer);
}

Request rankPlayersAndGetRange() {
    return readRanking(protocol::rankWindow(G.currentQuestionsModuleNumber, G.DB_id), L_gotWindow);
}

Request fixDeviceID() { return {updatePlayerRow({{"deviceID", literal(G.deviceID)}})}; }

}  // namespace commands
}  // namespace game
