// The player's badges, and the way to the certificates.
#include <algorithm>

#include "game/frame/effects.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rewards/announcement.h"
#include "game/rewards/badges.h"
#include "game/state/zprint.h"

namespace game {
namespace {

void startMusic(Group screen) {
    playMusic(V.achievementsMusic1);
    after(3500, screen, [] {
        // A screen that has taken over keeps its own music.
        if (V.currentScreen == "achievementsScreen") playMusic(V.achievementsMusic2, onceAfterFadeOut);
    });
}

void certificateAvailableAlert() {
    showNativeAlert(
        {"Certificate Available!",
         "Congratulations! You have unlocked a Certificate! You need to Connect to share or print it!",
         {"OK", "Later"},
         [](int button) {
             // Buttons count from 1, so this is OK; Later leaves the player on this screen.
             if (button == 1) go2(1, connectScreen);
         }});
}

// Returns its frame.
Object addCertificateButton(Group screen) {
    const double padding = 0.02 * V.W;
    // The Continue button must exist by now, which is why achievementsScreen sets it up before
    // calling this.
    const double continueLeft = V.continue_B.screenBounds().x;
    const Text label =
        newText(screen, "Share/Print Certificate", textStyle(bodyFont, 0.7 * V.mainFontSize, yellow));
    // With V.W at 1000 and a label 400 wide, the frame would span 200 to 640, and with a gap of 20
    // the button must start beyond 660. Otherwise the frame moves to 0.03 of the width.
    const bool hasRoom = 0.2 * V.W + label.width() + 2 * padding + 0.02 * V.W < continueLeft;
    label.setLeft((hasRoom ? 0.2 : 0.03) * V.W + padding);
    // With V.W at 1000 and the button at 600, the label starts at 50 and may be 500 wide. Its
    // frame then ends at 570, which leaves a gap of 30.
    if (!hasRoom) shrinkToWidth(label, continueLeft - 0.03 * V.W - padding - label.left());
    label.setBottom((V.notchAddY > 0 ? 0.96 : 0.98) * V.H - 0.005 * V.H);

    const Object frame = addPane(screen, label.frame().grown(padding, 0.005 * V.H), transparent);
    frame.setStroke(yellow, paneStrokeWidth() / 2);
    onEveryTap(frame, [] {
        playClick();
        go2(1, shareAndPrintCerts);
    });
    return frame;
}

void celebrateNewCertificates(Object buttonFrame, const List<Object>& badges) {
    if (G.newCertToCelebrateA.empty()) return;
    tween(buttonFrame, {.time = 500, .easing = Easing::thereAndBack, .iterations = 10, .alpha = 0.5});
    // The list counts from 1, hence the bounds. An entry of 2 picks badges[3 + 2], the badge of
    // the second category.
    for (int entry = G.newCertToCelebrateA.size(); entry >= 1; --entry) {
        const Object badge = badges[badgesBeforeCategories + G.newCertToCelebrateA[entry]];
        const Point point{badge.center().x, badge.top() + 0.2 * badge.height()};
        after(750, badge, [point] { show5Fireworks(point); });
    }
    // Emptied and saved without waiting for the fireworks, so that a later visit does not
    // celebrate the same certificates again.
    G.newCertToCelebrateA.clear();
    saveGame();
}

}  // namespace

void achievementsScreen(Action goNext) {
    V.currentScreen = "achievementsScreen";
    zprint('T', V.currentScreen);
    makeSureFoodAndWineIsNowFoodAndDrink();
    // An empty goNext keeps the action that an earlier call stored.
    if (goNext) V.go2AfterAchievements = std::move(goNext);
    if (isSelfPlaying()) {
        go2(1000, V.go2AfterAchievements);
        return;
    }

    const Group screen = replaceScreenGroup(V.G_achievements, V.FH);
    startMusic(screen);
    const Text title = announce(screen, "Achievements!", textStyle(titleFont, 1.025 * V.mainFontSize, yellow),
                                std::max(0.09 * V.H, V.bottomOfIcons + 0.01 * V.H), 6);
    const List<Object> badges = addBadges(screen, title.bottom());
    displayAndManageContinueButton(screen);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
    sendCommand(Command::updateGvaluesEarnedOrPurchased);

    // Without a certificate nothing more is offered. A player who is not connected gets the alert,
    // and newCertToCelebrateA stays untouched, so the celebration can still come on a connected
    // visit.
    if (G.certsEarned == noCertificates) return;
    if (G.isConnected()) {
        celebrateNewCertificates(addCertificateButton(screen), badges);
    } else {
        certificateAvailableAlert();
    }
}

}  // namespace game
