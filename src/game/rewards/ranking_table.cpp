/*
 * Lays the ranking out in rows and replaces them as better data comes in. addRankingTable sets the
 * place and the lower limit of the rows, then displayRankings chooses a list, remembers it in
 * V.lastDisplayedRanking and passes it to drawRows, which cuts it to the room there is. While a
 * request runs, a spinner carries the timer that checks for its end. Rows are not edited in place:
 * each drawing removes them all and builds them anew, so a change of the lower limit needs only
 * the remembered list.
 */
#include "game/rewards/ranking_table.h"

#include <algorithm>

#include "game/frame/online.h"
#include "game/frame/screens.h"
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

// 0 when no row is the player's.
int findRankLine(const RankingTable& table) {
    // Both the nickname and the score must match, with the score compared as text. The search runs
    // from the bottom, so of several matching rows the lowest one counts.
    for (int line = table.size(); line >= 1; --line) {
        if (table[line].nickName == G.nickName && table[line].score == std::to_string(G.score)) return line;
    }
    return 0;
}

// One line, shrunk to end before `right`.
Text addCell(Group group, const std::string& text, double size, Color color, Point leftMiddle, double right) {
    // The cell is made at y = 0 and centered on its line only after shrinking, because a smaller
    // font also changes its height.
    const Text cell = newText(group, text, textStyle(bodyFont, size, color), {leftMiddle.x, 0});
    shrinkToWidth(cell, right - columnGap * V.W - leftMiddle.x);
    cell.setCenterY(leftMiddle.y);
    return cell;
}

// The photo is as wide as a row is high and ends half a gap before the nicknames. The level,
// accuracy and score cells use this edge as their right limit.
double photoLeft() { return (nicknameColumn - columnGap / 2) * V.W - rankingRowHeight(V); }

// The row's top is the group's origin.
void addRowTexts(Group group, const RankingRow& row, bool isOwn) {
    const double r = rankingRowHeight(V);
    const double upperLine = 0.33 * r;
    const double lowerLine = 0.78 * r;
    const Color color = isOwn ? yellow : white;

    // Ranks of five digits or more get a smaller font from the start. A rank that is not a number
    // counts as 0 and keeps the larger one.
    const bool rankIsLong = toNumber(row.rank).value_or(0) >= 10000;
    addCell(group, row.rank, (rankIsLong ? 0.6 : 0.85) * r, color, {rankColumn * V.W, r / 2},
            (levelColumn - columnGap) * V.W);

    const Text level =
        addCell(group, row.level, 0.625 * r, color, {levelColumn * V.W, upperLine}, photoLeft());
    const std::string accuracy = "(" + percentText(toNumber(row.accuracy).value_or(0)) + ")";
    addCell(group, accuracy, 0.5 * r, color, {level.right(), upperLine}, photoLeft());
    // A level of three or more characters reaches further right, so the score below it is pulled
    // back a little to keep its room.
    const double scoreLeft = level.right() - (row.level.size() > 2 ? 0.02 * V.W : 0);
    addCell(group, "Score:" + row.score, 0.35 * r, isOwn ? lightTeal : darkTeal, {scoreLeft, lowerLine},
            photoLeft());

    addCell(group, row.nickName, 0.625 * r, color, {nicknameColumn * V.W, upperLine}, V.W);
    addCell(group, row.location, 0.375 * r, white, {nicknameColumn * V.W, lowerLine}, V.W);
}

// The top player stays, and so do the rows nearest to the player's own.
RankingTable shortenedTo(int count, const RankingTable& table) {
    if (table.size() <= count) return table;
    const int last = std::clamp(findRankLine(table) + 1, count, table.size());
    RankingTable kept{table[1]};
    for (int line = last - count + 2; line <= last; ++line) kept.add(table[line]);
    return kept;
}

void removeRows() {
    for (const Object& row : V.rankings_D.children()) row.remove();
}

void drawRows(const RankingTable& wholeTable) {
    const double r = rankingRowHeight(V);
    // A part of a row does not count as room. At least three rows are asked for even when fewer
    // fit.
    const int rowsThatFit = static_cast<int>((V.rankingBottom - V.rankings_D.y()) / r);
    const RankingTable table = shortenedTo(std::max(3, rowsThatFit), wholeTable);
    // Looked up again in the shortened table, where the player's line may have another number than
    // in the whole one.
    const int rankLine = findRankLine(table);
    // Until the request has ended the rows are provisional, and the player's highlight and the
    // photos are left out.
    const bool isFinal = !rankingIsOnItsWay();

    removeRows();
    for (int line = 1; line <= table.size(); ++line) {
        const Group row = newGroup(V.rankings_D);
        row.setY((line - 1) * r);
        // Added before the photo and the texts so that it lies beneath them. The height of r - 1
        // leaves a thin gap to the next row.
        if (isFinal && line == rankLine) newRect(row, {0, 0, V.W, r - 1}).setFill(white.withAlpha(0.25));
        if (isFinal) showFBphoto(table[line].facebook_ID, row, {photoLeft(), 0}, r - 1);
        addRowTexts(row, table[line], line == rankLine);
    }
}

// While a request runs the client may hold only the top player, and the table before reads better than that.
void displayRankings() {
    if (V.DB_rankList.size() > 1) V.lastDisplayedRanking = V.DB_rankList;
    drawRows(V.lastDisplayedRanking);
    zprint('R', "ranking rows to draw: " + std::to_string(V.lastDisplayedRanking.size()));
}

// Ends in one of two ways: the request is over and the table is drawn in its final form, or the
// query limit is reached and the rows are taken away. Until then it looks again every 250 ms, and
// the return keeps the spinner in place.
void L_checkIfNewRankingsArrived(Object spinner) {
    if (!rankingIsOnItsWay()) {
        displayRankings();
    } else if (V.receivedRankPlayersAndGetRange >= V.maxDBqueriesForRankings) {
        removeRows();
    } else {
        after(250, spinner, [spinner] { L_checkIfNewRankingsArrived(spinner); });
        return;
    }
    spinner.remove();
}

// Returns the lower edge of the rule under them.
double addHeadings(Group screen, double top) {
    // Each heading ends where the next begins, so this list needs one entry more than there are
    // headings. The closing 1 is the right edge of the screen.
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
    V.rankings_D = newGroup(screen);
    V.rankings_D.setY(addHeadings(screen, title.bottom()) + 0.003 * V.H);
    // Both this limit and the y of the group must be set before the first drawing, which divides
    // the room between them into rows.
    V.rankingBottom = continueButtonPlace().y;

    displayRankings();
    if (rankingIsOnItsWay()) L_checkIfNewRankingsArrived(addSpinner(screen, title));
}

void endRankingTableAbove(double y) {
    V.rankingBottom = y;
    // Where no rows are shown, such as after the query limit was reached, moving the limit does
    // not bring the old ones back.
    if (!V.rankings_D.children().empty()) drawRows(V.lastDisplayedRanking);
}

}  // namespace game
