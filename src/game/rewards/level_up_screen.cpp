// Celebrates a new level of the module, and leads on to a wisdom break or to the achievements.
#include <vector>

#include "game/frame/counters.h"
#include "game/frame/effects.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rewards/announcement.h"
#include "game/rules/wisdom.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// The texts are kept together because their final places decide where the fireworks may appear.
struct Congratulations {
    Text heading;
    Text message;
    Text level;
};

Congratulations addCongratulations(Group screen, int newLevel) {
    const double size = V.mainFontSize;
    return {
        announce(screen, "Congratulations!", textStyle(actionFont, 1.2 * size, yellow), 0.2 * V.H, 6),
        announce(screen, "You have\nLeveled Up!", textStyle(actionFont, size), 0.35 * V.H, 3),
        announce(screen, "Level " + std::to_string(newLevel), textStyle(actionFont, 1.5 * size), 0.55 * V.H,
                 2),
    };
}

// A star hangs to the right of its point and below it, so the texts need room on the left and above.
std::vector<Rect> regionsAround(const Congratulations& texts) {
    const double pad = 0.06 * V.W;
    // Grows the box of a text to the left, upward and to the right, but not downward. A text from
    // 100 to 300 with 20 on the left and 10 on the right gives x = 80 and a width of 230, which
    // ends at 310.
    const auto padded = [](Text text, double left, double above, double right) {
        return Rect{text.left() - left, text.top() - above, left + text.width() + right,
                    above + text.height()};
    };
    return {padded(texts.level, 2 * pad, 2 * pad, 0), padded(texts.message, pad, 2 * pad, pad),
            padded(texts.heading, pad / 2, pad, 0)};
}

void L_pressedGreat() {
    V.levelUpGreatButtonPressed = true;
    playClick();
    if (wisdomBreakIsDue(G.numberOfQuestionsAnsweredRight, G.levels)) {
        go2(1, wisdomBreakScreen);
    } else {
        // The achievements screen is handed the step that follows it, so the path after the
        // ranking stays the same as without a wisdom break.
        go2(1, [] { achievementsScreen(go2AfterProgressRankingScreen); });
    }
}

void addGreatButton(Group screen) {
    const Text label = newText(screen, "Great!", textStyle(actionFont, V.mainFontSize));
    label.setCenter({V.MW, 0.9 * V.H});
    // The pane takes its size from the label, so the label is made first and has to be brought
    // back to the front afterwards.
    const Rect area = Rect::around(label.center(), 1.25 * label.width(), label.height() + 0.04 * V.H);
    const TextButton button{newRoundedRect(screen, area, 0.03 * V.H), label};
    button.pane.setStroke(V.strokeColor2a, paneStrokeWidth());
    button.paint(V.color0a);
    label.toFront();
    onTap(button, L_pressedGreat);
}

}  // namespace

void levelUpScreen(int newLevel) {
    V.currentScreen = "levelUpScreen";
    zprint('L', "level up to " + std::to_string(newLevel));
    V.levelUpGreatButtonPressed = false;
    // Only the difference is added: going from level 4 to 6 adds 2. A level already reached adds
    // nothing, so showing the screen again does not raise it twice.
    if (newLevel > G.level) {
        addToLevel(newLevel - G.level);
        if (isSelfPlaying()) {
            go2(1, go2AfterProgressRankingScreen);
            return;
        }
    }

    playMusic(V.levelUpMusic, onceAfterFadeOut);
    const Group screen = replaceScreenGroup(V.G_levelUp, V.FH);
    // The congratulations must be in place before this call, since the regions are measured from
    // the finished texts.
    showRewardFireworks(regionsAround(addCongratulations(screen, newLevel)));
    addGreatButton(screen);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
    sendCommand(Command::updateGvaluesEarnedOrPurchased);
}

}  // namespace game
