// The game's home: Play!, the title character and the icons, and the jobs that are done at every visit.
#include <fmt/core.h>

#include <algorithm>

#include "game/frame/developer.h"
#include "game/frame/effects.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/menus/moving_circles.h"
#include "game/menus/title_icons.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Players with answered questions hear music that depends on their lives. For the others a running
// tune is left alone, unless it is the Bible reading music.
void chooseMusic() {
    if (G.numberOfQuestionsAnswered > 0) {
        loopUnlessPlaying(G.lives < 1 ? V.moneyMusic : V.startGameMusic);
    } else if (V.currentMusic == V.readBibleMusic) {
        playMusic(V.startGameMusic, looped);
    }
}

void doJobsOfEveryVisit() {
    makeSureFoodAndWineIsNowFoodAndDrink();
    // Does its work on the first visit only; a process flag makes it return at once later on.
    attribution_init();
    if (G.isConnected()) sendCommand(Command::gift);
    playFireworkSound();
    processFlags.showAchievementScreenFirst = false;
    addLivesEveryDayIfZero();
    V.reachedTitleScreen = true;
    removeAd();
    // Keep this after addLivesEveryDayIfZero, since the choice of music reads G.lives.
    chooseMusic();
}

// The wait goes on after the title has been left.
void startNotificationsOnceThereIsAServerId() {
    // The flag is set only when a server id has been found, so until then the function calls
    // itself again about every second. If several visits have each started a wait, the first to
    // get through sets the flag and the rest end here.
    if (processFlags.askForNotificationsOnlyOncePerSession) return;
    if (!G.hasServerId()) {
        go2(1000, startNotificationsOnceThereIsAServerId);
        return;
    }
    processFlags.askForNotificationsOnlyOncePerSession = true;
    if (!G.inSimulator()) notifications_init();
}

Text addVersionLine(Group screen) {
    const std::string version = fmt::format("Version {}.{}:{}", V.version, V.buildVersion, G.businessModel);
    const Text line = addCenteredText(screen, version, textStyle(bodyFont, 0.5 * V.mainFontSize), 0);
    const double inset = deviceInfo().safeAreaTop;
    // With V.H at 1000, a safe area of 50 puts the bottom at 970. One of 10 would give 1010, so it
    // is held at 1000.
    line.setBottom(inset > 0 ? std::min(V.H, V.H - inset + 0.02 * V.H) : V.H);
    return line;
}

// To the right and back seven times, and then half way.
void sway(Text subtitle, double startX, int move = 1) {
    constexpr int lastMove = 15;
    if (move > lastMove) return;
    // Odd moves go right and even ones back. With V.W at 1000 and a start of 500 the targets are
    // 540, 500, 540 and so on, and the fifteenth is 520. Each is measured from the unchanged
    // startX, so the text doesn't wander.
    const double shift = move == lastMove ? 0.02 : 0.04 * (move % 2);
    tween(subtitle, {.time = 2000,
                     .easing = Easing::inOutCubic,
                     .x = startX + shift * V.W,
                     .onComplete = [subtitle, startX, move] { sway(subtitle, startX, move + 1); }});
}

// The tutorial comes before the check of lives, so a player who hasn't seen it gets there even
// with none left. With lives, the spin screen is for levels below G.levelToSeeOtherModules, and
// the chooser for that level and above.
void play() {
    reportPage(page::play);
    playClick();
    if (G.shownTutorial == 0) {
        go2(1, tutorialPane);
    } else if (G.lives > 0) {
        go2(1, G.levels < G.levelToSeeOtherModules ? spinScreen : chooseQuestionsScreen);
    } else {
        getMoreLivesAndGold(Shortage::lives);
    }
}

// A shadow under the pane and a shine on its upper half make it stand out from the sky.
void addRelief(const TextButton& button) {
    const Group group = button.pane.parent();
    const Rect pane = button.pane.frame();
    const double rim = paneStrokeWidth();

    const Object shadow = newRoundedRect(group, pane.grown(rim, rim), 0.02 * V.H + rim);
    shadow.setFill(black.withAlpha(0.35));
    shadow.moveBy(0, rim);
    // Newly made shapes lie on top, so the pane is raised over the shadow, and the label, further
    // down, over the shine.
    button.pane.toFront();

    const Rect upperHalf{pane.x, pane.y, pane.width, 0.55 * pane.height};
    // The negative growth keeps the shine inside the pane's stroke.
    newRoundedRect(group, upperHalf.grown(-1.5 * rim, -1.5 * rim), 0.012 * V.H)
        .setFill(white.withAlpha(0.22));
    button.label.toFront();
}

Object addPlayButton(Group screen, double top) {
    const Text label = addCenteredText(screen, "Play!", textStyle(actionFont, 2 * V.mainFontSize), top);
    const TextButton button = addPaneBehind(label, V.DM == "landscape" ? 3 * label.width() : 0.7 * V.W, 0);
    addRelief(button);
    onTap(button, [pane = button.pane] {
        play();
        enableAfter(205, pane);
    });
    inSelfPlay(1000, button.pane, play);
    return button.pane;
}

// He stands behind everything else, from just under the top of Play! down to the bottom of the screen.
void addCharacter(Group screen, double top) {
    const Object character = addImageOfWidth(screen, "images_title_specific/moses-upgraded2.png", V.W);
    // The picture is made as wide as the screen and then scaled to fill the height from `top`
    // down. With V.H at 1000, `top` at 400 and a picture 800 high, the scale is 0.75.
    character.setScale((V.H - top) / character.height());
    character.setCenterX(V.MW);
    character.setBottom(V.H);
    character.toBack();
}

// The layout runs downwards: Play! hangs from the subtitle, and the connect prompts from Play!.
// The character is added late but sends itself to the back, so it doesn't cover them.
void buildTitle(Group screen) {
    init_botCheckOnCurrentScreen(screen, V.currentScreen);
    const auto [title, subtitle] = addGameHeading(screen);
    const Text versionLine = addVersionLine(screen);
    sway(subtitle, subtitle.x());
    addHiddenGestures(title, versionLine, subtitle);

    const Object playButton = addPlayButton(screen, subtitle.bottom() + 0.02 * V.H);
    addConnectPrompts(screen, playButton.bottom());
    addCharacter(screen, playButton.top() + 0.04 * V.H);
    addTitleIcons(screen);
    effect1(screen);
}

}  // namespace

void titleScreen() {
    zprint('T', "titleScreen");
    // Set before buildTitle, which passes it on to the bot check.
    V.currentScreen = "titleScreen";
    doJobsOfEveryVisit();

    const Group screen = replaceScreenGroup(V.G_title, V.H);
    displayIcons();
    buildTitle(screen);
    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen, {V.G_splash, V.G_shop, V.G_chooseQuestions, V.G_certs, V.G_birthdateEntry});

    hideIcons();
    V.G_pause.toFront();
    // With the backdrop laid by the splash screen gone, the swirl behind it can come up.
    V.background_D.remove();
    brightenMovingCircles();

    reportPage(page::title);
    startNotificationsOnceThereIsAServerId();
    // Called at each visit, but it returns at once when the network has already been started.
    ironSource_init();
}

}  // namespace game
