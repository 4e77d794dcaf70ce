// The reader: the question, and below it the passage that holds its answer.
#include <algorithm>
#include <memory>
#include <optional>

#include "game/frame/bible.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/round/bottom_row.h"
#include "game/rules/verses.h"

namespace game {
namespace {

// A book number of contentsBook turns the whole screen into a table of contents: heading, text
// style and the absence of a share button all follow from it.
bool showsContents() { return V.answerBookNumber == contentsBook; }

std::string referenceText() {
    return showsContents() ? "Table of Contents" : V.answerBook + " " + V.answerVerse;
}

double textWidth() { return 0.95 * V.W; }

TextStyle verseStyle() {
    return wrapped(textStyle(messageFont, 0.9 * V.mainFontSize), textWidth(), Align::left);
}

// These lines are not wrapped, so one size is sought at which even the widest fits on a single
// row.
TextStyle contentsStyle(const List<std::string>& lines) {
    const auto everyLineFits = [&](double size) {
        return std::ranges::all_of(lines, [size](const std::string& line) {
            return measureText(line, textStyle(fixedWidthFont, size)).width <= textWidth();
        });
    };
    return textStyle(fixedWidthFont, shrinkUntil(V.mainFontSize, everyLineFits));
}

void addPassage(Group content, const List<std::string>& lines, double top) {
    const TextStyle questionStyle =
        wrapped(textStyle(actionFont, 0.85 * V.mainFontSize), textWidth(), Align::left);
    const Text question = addCenteredText(content, V.question, questionStyle, top);

    const TextStyle referenceStyle = wrapped(textStyle(bodyFont, 0.8 * V.mainFontSize, yellow), textWidth());
    const Text reference =
        addCenteredText(content, referenceText(), referenceStyle, question.bottom() + 0.03 * V.H);

    const TextStyle style = showsContents() ? contentsStyle(lines) : verseStyle();
    double y = reference.bottom() + 0.01 * V.H;
    // Each line starts at the measured bottom of the one before, so a wrapped verse pushes the
    // rest down.
    for (const std::string& line : lines) y = newText(content, line, style, {question.left(), y}).bottom();
}

TouchListener T_scroll(Group content) {
    // Content may rise until its end is near 70% of the screen height: 1500 tall on a screen of
    // 1000, it moves between -800 and 0. At 700 or less no offset passes both tests and it stays
    // put. The height is read once, so the content must be filled before this call.
    const double highestOffset = 0.7 * V.H - content.height();
    return
        [content, highestOffset, lastYPos = std::make_shared<std::optional<double>>()](const Touch& touch) {
            // Forgetting the place when a touch begins or ends makes the next first move count as
            // 0, so the text does not jump.
            if (touch.phase != TouchPhase::moved) {
                lastYPos->reset();
                return true;
            }
            const double offset = content.y() + touch.position.y - lastYPos->value_or(touch.position.y);
            // A move past either end is dropped, but its place is still kept for the next one.
            if (offset <= 0 && offset > highestOffset) content.setY(offset);
            *lastYPos = touch.position.y;
            return true;
        };
}

// The text moves behind a window of its own, so that it never runs under the icon bar or the buttons.
void addReadingWindow(Group screen, const List<std::string>& lines) {
    const double top = V.bottomOfIcons + 0.01 * V.H;
    const Rect area{0, top, V.W, topOfBottomRow() - top};
    const Group window = newContainer(screen, area);
    newRect(window, {0, 0, area.width, area.height}).setFill(black.withAlpha(0.35));
    for (const double edge : {area.y - 1, area.bottom()})
        newRect(screen, {0, edge, V.W, 1}).setFill(white.withAlpha(0.5));

    const Group content = newGroup(window);
    // Converted from screen to window coordinates. At a height of 1000, icons ending at 60 give
    // top 70 and a start of 30; icons ending at 120 would give -30, so 10 is taken.
    addPassage(content, lines, std::max(0.1 * V.H - top, 0.01 * V.H));
    window.onTouch(T_scroll(content));
}

void addShareButton(Group screen, const List<std::string>& lines) {
    V.verseTextToShare = verseShareText(referenceText(), lines);
    const Object button = addRowButton(screen, "images/button_fbshare.png", RowPlace::rightEdge).image;
    onTap(button, [button] { fbShare(button); });
}

}  // namespace

void readBibleScreen() {
    V.currentScreen = "readBibleScreen";
    const Group screen = replaceScreenGroup(V.G_readBible, V.H);
    playMusic(V.readBibleMusic, loopedWithCrossFade);

    const List<std::string> lines = loadAndGetBibleVerses(V.answerBookNumber, V.answerVerse);
    addReadingWindow(screen, lines);
    if (!showsContents() && G.isConnected() && G.hasSocialId()) addShareButton(screen, lines);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
    go2(1, [screen] { displayAndManageContinueButton(screen); });
}

}  // namespace game
