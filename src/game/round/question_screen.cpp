// The question screen: the spun category's next question, and five panes to answer it with.
#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/frame/developer.h"
#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/round/countdown.h"
#include "game/round/outcome.h"
#include "game/round/power_ups.h"
#include "game/rules/question.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// The question and its panes' texts at one size.
struct Layout {
    TextStyle questionStyle;
    double questionTop = 0;
    double questionHeight = 0;
    // Lists count from 1 here, so paneStyles[pane] and paneTextTops[pane] belong to the pane of
    // that number.
    List<TextStyle> paneStyles;
    List<double> paneTextTops;
    double gap = 0;      // from one pane's text to the next
    double padding = 0;  // how far a pane reaches into that gap
    double bottom = 0;
};

double textWidth() { return 0.85 * V.W; }
bool isTallScreen() { return G.hasNotch() || V.isTallerThan16by9(); }

// A notch brings its own shift, which takes the place of the 3% that other tall screens get.
double questionTop() {
    const double top = V.bottomOfIcons + 0.06 * V.H;
    if (G.hasNotch()) return top + V.notchAddY;
    return V.isTallerThan16by9() ? top + 0.03 * V.H : top;
}

// Measures everything at one size without drawing it. Too large a size shows as a small or
// negative gap, which fits() turns down.
Layout layOut(const List<std::string>& paneTexts, double size) {
    Layout layout{wrapped(textStyle(bodyFont, size), textWidth(), Align::left), questionTop()};
    layout.questionHeight = measureText(V.question, layout.questionStyle).height;

    List<double> heights;
    double total = layout.questionHeight;
    for (int pane = 1; pane <= paneTexts.size(); ++pane) {
        // Question and answers may grow past the main size, but this pane does not.
        const double paneSize = pane == showMePane ? std::min(size, V.mainFontSize) : size;
        layout.paneStyles.add(wrapped(textStyle(bodyFont, paneSize), textWidth()));
        heights.add(measureText(paneTexts[pane], layout.paneStyles[pane]).height);
        total += heights[pane];
    }
    // The height that the texts leave over is split into six shares: at a height of 1000 with 480
    // of text, (780 - 480) / 6 = 50.
    layout.gap = (0.78 * V.H - total) / 6;
    // Two neighbours together take at most 60% of a positive gap, so their panes cannot touch.
    layout.padding = std::min(0.3 * layout.gap, 0.018 * V.H);

    double top = layout.questionTop + layout.questionHeight + 0.03 * V.H;
    for (const double height : heights) {
        layout.paneTextTops.add(top);
        layout.bottom = top + height + layout.padding;
        top += height + layout.gap;
    }
    return layout;
}

bool hasWordWiderThanLine(const std::string& text, double size) {
    return std::ranges::any_of(split(text, ' '), [size](const std::string& word) {
        return measureText(word, textStyle(bodyFont, size)).width > textWidth();
    });
}

// Besides room between the panes, every word must fit on one line. Words are tested at the
// question's size, which is never smaller than that of a pane.
bool fits(const Layout& layout, const List<std::string>& paneTexts) {
    const double neededGap = (isTallScreen() ? 0.06 : 0.03) * V.H;
    const double lowestBottom = powerUpRowTop() - 0.02 * V.W;
    if (layout.gap <= neededGap || layout.questionHeight <= 0 || layout.bottom > lowestBottom) return false;

    const auto breaksAWord = [&](const std::string& text) {
        return hasWordWiderThanLine(text, layout.questionStyle.size);
    };
    return !breaksAWord(V.question) && std::ranges::none_of(paneTexts, breaksAWord);
}

// Each try takes 95% of the size before, rounded down to hundredths: 27.3 gives 25.93, then 24.63.
// After 50 layouts the last one is returned even if it does not fit, so the loop also ends for a
// question that has no height.
Layout largestLayoutThatFits(const List<std::string>& paneTexts) {
    constexpr int mostTries = 50;
    Layout layout = layOut(paneTexts, 1.45 * V.mainFontSize);
    for (int tries = 1; tries < mostTries && !fits(layout, paneTexts); ++tries)
        layout = layOut(paneTexts, std::floor(layout.questionStyle.size * 0.95 * 100) / 100);
    return layout;
}

void reportQuestionWithoutHeight() {
    processFlags.testAllQuestionsByPlayingThem = 0;
    processFlags.increaseGoldAndLives = false;
    zprint('q', "cannot lay out: " + V.question);
    showBytesInString(V.question);
}

void addAnswerPane(Group screen, int pane, const std::string& text, const Layout& layout) {
    const Text label = addCenteredText(screen, text, layout.paneStyles[pane], layout.paneTextTops[pane]);
    const bool isShowMe = pane == showMePane;
    const TextButton button =
        addPaneBehind(label, 0.9 * V.W, layout.padding, isShowMe ? V.color2a : V.color0a);
    // Added before the early return below, so that a hidden pane keeps its place in both lists and
    // the later ones keep their numbers.
    V.answers_D.add(label);
    V.answerPane_D.add(button.pane);

    // Panes already answered wrong are hidden and get no tap; the show-me pane goes once three are
    // wrong.
    if (isShowMe ? V.panesAnsweredWrong.size() > 2 : V.panesAnsweredWrong.contains(pane)) {
        label.setAlpha(0);
        button.pane.setAlpha(0);
        return;
    }
    onTap(button, [answer = isShowMe ? noPane : pane] {
        playClick();
        L_questionAnswered(answer);
    });
}

void addQuestionAndPanes(Group screen, const Question& question) {
    const List<int>& order = answerOrders[V.lastAnswerOrder];
    // A pane number, not an answer number: under the order 3, 1, 4, 2 a correct answer 1 stands in
    // pane 2.
    V.correctAnswer = order.positionOf(question.correctAnswer).value_or(1);

    List<std::string> paneTexts;
    for (const int answer : order) paneTexts.add(question.answers[answer]);
    paneTexts.add("Show me, I don't know");

    const Layout layout = largestLayoutThatFits(paneTexts);
    if (layout.questionHeight <= 0) reportQuestionWithoutHeight();
    addCenteredText(screen, V.question, layout.questionStyle, layout.questionTop);
    for (int pane = 1; pane <= paneTexts.size(); ++pane) addAnswerPane(screen, pane, paneTexts[pane], layout);
}

// Nothing when a restore has moved the counter past the category's end since the wheel stopped.
std::optional<Question> spunQuestion() {
    if (V.spinResult < firstCategorySlot) return std::nullopt;
    // A counter still at 0 means the first question.
    const int number = std::max(1, G.questionCounterPerCategory[V.spinResult]);
    if (number > V.questions[V.spinResult].size()) return std::nullopt;
    return V.questions[V.spinResult][number];
}

void setAnswerReference(const Question& question) {
    V.question = question.text;
    V.answerBook = question.book;
    V.answerBookNumber = V.bookNames.positionOf(question.book).value_or(0);
    // Keeps what stands before the first carriage return; without one, find gives npos and substr
    // the whole text.
    V.answerVerse = question.verses.substr(0, question.verses.find('\r'));
}

// Right and wrong in turn.
void answerInSelfPlay() {
    int& turn = processFlags.testAllQuestionsByPlayingThem;
    // The wrong choice is the pane after the right one, wrapped round: with four answers, 4 leads
    // to 1.
    L_questionAnswered(turn == 1 ? V.correctAnswer : V.correctAnswer % answerPaneCount + 1);
    turn = turn == 1 ? 2 : 1;
}

}  // namespace

void questionScreen() {
    V.currentScreen = "questionScreen";
    const std::optional<Question> question = spunQuestion();
    if (!question) {
        go2(1, spinScreen);
        return;
    }
    zprint('q', V.spinResultText + ": " + question->text);

    // Resets only the QuestionBuild part of V. It goes first, so that it cannot wipe what the
    // lines below store for this question.
    static_cast<QuestionBuild&>(V) = {};
    setAnswerReference(*question);
    // Another try keeps the earlier order, because panesAnsweredWrong holds pane numbers, and
    // after a new shuffle they would point at other answers.
    const bool isFirstTry = question->text != V.lastQuestion;
    if (isFirstTry) {
        V.lastQuestion = question->text;
        V.lastAnswerOrder = randomInt(1, answerOrders.size());
    }
    const int panesShown = answerPaneCount - V.panesAnsweredWrong.size();
    V.countDown = startingUnits(*question, panesShown);

    displayIcons();
    const Group screen = replaceScreenGroup(V.G_question, V.H);
    addQuestionAndPanes(screen, *question);
    addCountDownMeter(screen);
    addPowerUps(screen, panesShown, isFirstTry && !isSelfPlaying());

    otherScreensOut(screen, {V.G_readBible});
    groupsIn({{Move::fade, V.G_icons}, {Move::slide, screen, [screen] { L_next(screen); }}});
    V.G_movingCircles.setAlpha(0.7);
    inSelfPlay(1000, screen, answerInSelfPlay);
}

}  // namespace game
