// The screen after every question: how far the player has come in the module, and under that the worldwide
// ranking, or for a player without an account the reasons to connect.
#include <fmt/core.h>

#include <algorithm>

#include "game/frame/current_module.h"
#include "game/frame/effects.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rewards/ranking_table.h"
#include "game/rules/percent.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Shared by both bars and the fade of the totals, so that they finish together.
constexpr double meterTime = 1500;

double topLine() {
    // Without a known lower edge of the icons the line falls back to a twentieth of the height,
    // plus the notch where there is one.
    const double top =
        V.bottomOfIcons > 0 ? V.bottomOfIcons + 0.01 * V.H : 0.05 * V.H + (G.hasNotch() ? V.notchAddY : 0);
    // These players get no Connect box, so the progress stands nearer the middle.
    const bool startsLower = G.onAndroid() && !G.isThirteenOrOlder();
    return startsLower ? top + 0.2 * V.H : top;
}

Text addTitle(Group screen) {
    const std::string& module = V.questionModulesAvailable_names[G.currentQuestionsModuleNumber];
    return addCenteredText(screen, module + " Progress", textStyle(actionFont, 0.7 * V.mainFontSize),
                           topLine());
}

// The bar starts with no width and grows to its share of the meter: 50 of 200 questions is 25
// percent, a quarter of the width. The clamp keeps it inside the outline if the count exceeds the
// total. The tween is returned so that it can be cancelled later.
Tween growBar(Group screen, Rect meter, double questions, Color color) {
    const double percent = std::clamp(percentOf(questions, V.totalNumberOfQuestions), 0.0, 100.0);
    const Object bar = newRect(screen, {meter.x, meter.y, 0, meter.height});
    bar.setFill(color);
    return tween(bar, {.time = meterTime, .easing = Easing::outCubic, .width = percent / 100 * meter.width});
}

// From the left: answers that were not right, right answers, open questions. Returns its lower edge.
double addMeter(Group screen, double top) {
    const Rect meter{0.02 * V.W, top, 0.96 * V.W, 0.03 * V.H};
    const Object outline = newRect(screen, meter.grown(0.0025 * V.H, 0.0025 * V.H));
    outline.setFill(transparent);
    outline.setStroke(white, 0.005 * V.H);

    const int notRight = G.numberOfQuestionsAnswered - G.numberOfQuestionsAnsweredRight;
    // Both bars start at the left edge, and the second is drawn over the first. With 40 of 100
    // answered and 30 right, green reaches 40 percent and the other color covers the first 10, so
    // 30 percent stays green. Swapping the two calls would hide the second bar.
    V.meterTransition1 = growBar(screen, meter, G.numberOfQuestionsAnswered, {0, 1, 0});
    // The extra hundredth of a question keeps the target above zero when every answer was right.
    V.meterTransition2 = growBar(screen, meter, notRight + 0.01, V.color5);
    return meter.bottom();
}

// Returns their lower edge.
double addTotals(Group screen, double accuracy, double top) {
    const Group summary = newGroup(screen);
    // Each line is shrunk before it is centered, since shrinking changes its width. Its lower edge
    // becomes the top of the next line.
    const auto addLine = [summary](const std::string& text, double size, double lineTop) {
        const Text line = newText(summary, text, textStyle(messageFont, size, yellow), {0, lineTop});
        shrinkToWidth(line, 0.96 * V.W);
        line.setCenterX(V.MW);
        return line.bottom();
    };
    const std::string correct = fmt::format("{} of {} correct ({})", G.numberOfQuestionsAnsweredRight,
                                            G.numberOfQuestionsAnswered, percentText(accuracy));
    const double secondTop = addLine(correct, 0.9 * V.mainFontSize, top);

    // The fade belongs to the group and not to a line, so the second line, added after the tween
    // has started, fades in as well.
    summary.setAlpha(0.01);
    V.meterTransition3 = tween(summary, {.time = meterTime, .alpha = 1});
    return addLine(fmt::format("of {} questions", V.totalNumberOfQuestions), 0.85 * V.mainFontSize,
                   secondTop);
}

// Returns where the ranking or the Connect box begins.
double addProgress(Group screen) {
    const double accuracy = percentOf(G.numberOfQuestionsAnsweredRight, G.numberOfQuestionsAnswered);
    // Without questions or answers the stored accuracy is left alone, though the screen still
    // shows the computed one.
    if (V.hasQuestions() && G.numberOfQuestionsAnswered > 0) G.setAccuracy(accuracy);

    const double gap = 0.01 * V.H;
    V.progressTitle_D = addTitle(screen);
    const double meterBottom = addMeter(screen, V.progressTitle_D.bottom() + gap);
    return addTotals(screen, accuracy, meterBottom + gap) + gap;
}

// The green sinks from 0.8 to 0.4, and starts again.
void pulse(Object frame, int step) {
    // Step 0 gives 0.8 and step 16 gives 0.8 - 0.4 = 0.4, after which the remainder leads back to
    // 0. At 65 ms a step, one round takes about 1.1 seconds.
    constexpr int steps = 17;
    // Once its screen has moved away from y = 0 the pulse sets no further timer, and so ends by
    // itself.
    if (frame.parent().y() != 0) return;
    frame.setFill({0, 0.8 - 0.025 * step, 0});
    after(65, frame, [frame, step] { pulse(frame, (step + 1) % steps); });
}

// A finished module gets no box. Otherwise only a player under thirteen on Android, outside the
// simulator, goes without.
bool connectBoxIsOffered() {
    return !moduleIsFinished() && (G.onIos() || G.isThirteenOrOlder() || G.inSimulator());
}

void addConnectBox(Group screen, double top) {
    const std::string offer = fmt::format(
        "       Connect to Get...\n   > {} Extra Lives\n   > {} Gold Coins\n   > Worldwide\n        Ranking\n"
        "   > Achievement\n        Certificates\n   > and more!",
        V.livesForRegistration, V.goldForRegistration);
    const Text text =
        newText(screen, offer, textStyle(certificateTextFont, 0.9 * V.mainFontSize), {0, top + 0.03 * V.H});
    shrinkToWidth(text, 0.86 * V.W);
    text.setCenterX(V.MW);

    // The shadow takes the font size the text has after shrinking, so the two match letter for
    // letter. It is made after the text and would cover it, hence the move to the front below.
    const Object frame = addPaneBehind(text, 0.9 * V.W, 0.01 * V.H, {0, 0.5, 0}).pane;
    // White letters alone are lost on the brightest green.
    const TextStyle shadow = textStyle(certificateTextFont, text.fontSize(), black.withAlpha(0.8));
    newText(screen, offer, shadow, {text.left() + 0.002 * V.H, text.top() + 0.002 * V.H});
    text.toFront();

    after(1.25 * V.transitionTime, frame, [frame] { pulse(frame, 1); });
    onTap(frame, [] { go2(1, connectScreen); });
}

}  // namespace

void progressAndRankingScreen() {
    V.currentScreen = "progressAndRankingScreen";
    zprint('T', V.currentScreen);
    // A finished module goes through the achievements first, and they lead back here. The flag is
    // set before leaving, or the two screens would send the player round in a circle.
    if (moduleIsFinished() && !processFlags.showAchievementScreenFirst) {
        processFlags.showAchievementScreenFirst = true;
        go2(1, [] { achievementsScreen(progressAndRankingScreen); });
        return;
    }

    V.G_splash.remove();
    removeAd();
    const Group screen = replaceScreenGroup(V.G_progress);
    screen.setAlpha(0);
    playMusic(V.progressScreenMusic, loopedWithCrossFade);

    // Everything above is laid out first, because its lower edge decides where the ranking or the
    // Connect box begins.
    const double yAfterShowingTotals = addProgress(screen);
    if (G.isConnected()) {
        addRankingTable(screen, yAfterShowingTotals);
    } else if (connectBoxIsOffered()) {
        addConnectBox(screen, yAfterShowingTotals);
    }
    displayAndManageContinueButton(screen);

    after(V.transitionTime / 2, screen, [screen] {
        // Another screen may have taken over in the meantime.
        if (screen.y() == 0) groupsIn({{Move::fade, screen}});
    });
    otherScreensOut(screen, {V.G_readBible, V.G_title});
    showLightRays();
}

// Works through the handles that addMeter and addTotals stored, so a caller needs neither the bars
// nor the screen.
void cancelMeterTransitions() {
    for (const Tween& meter : {V.meterTransition1, V.meterTransition2, V.meterTransition3}) meter.cancel();
}

}  // namespace game
