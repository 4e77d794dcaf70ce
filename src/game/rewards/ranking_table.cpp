#include "game/rewards/ranking_table.h"

#include "game/frame/online.h"
#include "game/frame/widgets.h"
#include "game/rules/percent.h"
#include "game/rules/ranking_layout.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr Color darkTeal{0.25, 0.5, 0.5};
constexpr Color lightTeal{0.37, 0.65, 0.65};

// In screen widths.
constexpr double rankColumn = 0.02;
constexpr double levelColumn = 0.212;
constexpr double nicknameColumn = 0.555;
constexpr double columnGap = 0.01;

bool rankingIsOnItsWay() { return V.gettingRanking != RankingFlag::unset; }

// While a request runs the client may hold only the top player, and the table before reads better than that.
RankingTable tableToDraw() { return V.DB_rankList.size() > 1 ? V.DB_rankList : V.lastDisplayedRanking; }

// 0 when no row is the player's.
int findRankLine(const RankingTable& table) {
    for (int line = table.size(); line >= 1; --line) {
        if (table[line].nickName == G.nickName && table[line].score == std::to_string(G.score)) return line;
    }
    return 0;
}

// One line, shrunk to end before `right`.
Text addCell(Group group, const std::string& text, double size, Color color, Point leftMiddle, double right) {
    const Text cell = newText(group, text, textStyle(bodyFont, size, color), {leftMiddle.x, 0});
    shrinkToWidth(cell, right - columnGap * V.W - leftMiddle.x);
    cell.setCenterY(leftMiddle.y);
    return cell;
}

double photoLeft() { return (nicknameColumn - columnGap / 2) * V.W - rankingRowHeight(V); }

// The row's top is the group's origin.
void addRowTexts(Group group, const RankingRow& row, bool isOwn) {
    const double r = rankingRowHeight(V);
    const double upperLine = 0.33 * r;
    const double lowerLine = 0.78 * r;
    const Color color = isOwn ? yellow : white;

    const bool rankIsLong = toNumber(row.rank).value_or(0) >= 10000;
    addCell(group, row.rank, (rankIsLong ? 0.6 : 0.85) * r, color, {rankColumn * V.W, r / 2},
            (levelColumn - columnGap) * V.W);

    const Text level =
        addCell(group, row.level, 0.625 * r, color, {levelColumn * V.W, upperLine}, photoLeft());
    const std::string accuracy = "(" + percentText(toNumber(row.accuracy).value_or(0)) + ")";
    addCell(group, accuracy, 0.5 * r, color, {level.right(), upperLine}, photoLeft());
    const double scoreLeft = level.right() - (row.level.size() > 2 ? 0.02 * V.W : 0);
    addCell(group, "Score:" + row.score, 0.35 * r, isOwn ? lightTeal : darkTeal, {scoreLeft, lowerLine},
            photoLeft());

    addCell(group, row.nickName, 0.625 * r, color, {nicknameColumn * V.W, upperLine}, V.W);
    addCell(group, row.location, 0.375 * r, white, {nicknameColumn * V.W, lowerLine}, V.W);
}

void displayRankings(Group rows) {
    const RankingTable table = tableToDraw();
    const int rankLine = findRankLine(table);
    const double r = rankingRowHeight(V);
    const bool isFinal = !rankingIsOnItsWay();

    for (int line = 1; line <= table.size(); ++line) {
        const Group row = newGroup(rows);
        row.setY((line - 1) * r);
        if (isFinal && line == rankLine) newRect(row, {0, 0, V.W, r - 1}).setFill(white.withAlpha(0.25));
        if (isFinal) showFBphoto(table[line].facebook_ID, row, {photoLeft(), 0}, r - 1);
        addRowTexts(row, table[line], line == rankLine);
    }
    V.lastDisplayedRanking = table;
    zprint('R', "ranking rows drawn: " + std::to_string(table.size()));
}

void L_checkIfNewRankingsArrived(Group rows, Object spinner) {
    if (rankingIsOnItsWay() && V.receivedRankPlayersAndGetRange < V.maxDBqueriesForRankings) {
        after(250, rows, [rows, spinner] { L_checkIfNewRankingsArrived(rows, spinner); });
        return;
    }
    spinner.remove();
    for (const Object& row : rows.children()) row.remove();
    if (!rankingIsOnItsWay()) displayRankings(rows);
}

// Returns the lower edge of the rule under them.
double addHeadings(Group screen, double top) {
    const List<double> lefts{rankColumn, 0.19, 0.21, nicknameColumn, 1};
    const double size = rankingRowHeight(V) / 2;
    for (int column = 1; column <= V.rankHeadings.size(); ++column) {
        addCell(screen, V.rankHeadings[column], size, yellow, {lefts[column] * V.W, top + 0.7 * size},
                lefts[column + 1] * V.W);
    }
    return newRect(screen, {0, top + 1.4 * size, V.W, 0.005 * V.H}).bottom();
}

Object addSpinner(Group screen, Text title) {
    const double side = 0.04 * V.H;
    const Object spinner =
        addSquareImage(screen, "images/thinking.png", {title.left() - 0.65 * side, title.center().y}, side);
    turnEndlessly(spinner, 360, 1000);
    return spinner;
}

}  // namespace

void addRankingTable(Group screen, double top) {
    const std::string& module = V.questionModulesAvailable_names[G.currentQuestionsModuleNumber];
    const Text title = addCenteredText(screen, "Ranking for " + module + " Questions",
                                       textStyle(bodyFont, V.mainFontSize / 2), top);
    const Group rows = newGroup(screen);
    rows.setY(addHeadings(screen, title.bottom()) + 0.003 * V.H);

    displayRankings(rows);
    if (rankingIsOnItsWay()) L_checkIfNewRankingsArrived(rows, addSpinner(screen, title));
}

}  // namespace game
