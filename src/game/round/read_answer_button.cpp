/*
 * Raises a button from below the screen once a question is answered, and opens the reader from it.
 * The button slides up first and takes touches only after that; a finished touch calls openReader,
 * which has the meter's transitions cancelled before the passage is shown.
 */
#include "game/round/read_answer_button.h"

#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

// Phases other than began paint the button back, so a touch that is cancelled leaves it unpressed.
void L_touchedReadAnswer(const TextButton& button, TouchPhase phase) {
    const bool isHeld = phase == TouchPhase::began;
    button.paint(isHeld ? V.color3a : V.color2a);
    button.pane.setStrokeColor(isHeld ? V.strokeColor1a : V.strokeColor2a);
    if (phase != TouchPhase::ended) return;
    playClick();
    openReader();
}

// The 20 changes end at 6000; the last is even and leaves color1a.
void blink(const TextButton& button) {
    constexpr int changes = 20;
    for (int change = 1; change <= changes; ++change)
        after(300 * change, button.pane,
              [button, change] { button.paint(change % 2 == 1 ? V.color2a : V.color1a); });
}

}  // namespace

void displayReadAnswerInBibleButton(Group screen, double bottom, bool answerWasWrong) {
    const std::string text = answerWasWrong ? "Read Answer in Bible & Try Again" : "Read Answer in Bible";
    const double padding = 0.02 * V.H;

    const Group holder = newGroup(screen);
    const TextStyle style = wrapped(textStyle(bodyFont, V.mainFontSize), 0.85 * V.W);
    const TextButton button =
        addPaneBehind(addCenteredText(holder, text, style, V.H + padding), 0.9 * V.W, padding);
    // A pane bottom at 1100 and a target of 900 give y = -200.
    tween(holder, {.time = 500, .easing = Easing::outCubic, .y = bottom - button.pane.bottom()});
    if (answerWasWrong) blink(button);

    V.hilightTryAgain_D = button.pane;
    after(525, button.pane, [button] {
        fw_buttonTouch(button.pane,
                       [button](const Touch& touch) { L_touchedReadAnswer(button, touch.phase); });
    });
}

void openReader() {
    go2(1, cancelMeterTransitions);
    go2(1, readBibleScreen);
}

}  // namespace game
