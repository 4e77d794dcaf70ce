// The connect screen: what connecting brings, the four ways to do it, and Later.
#include <fmt/core.h>

#include "game/frame/developer.h"
#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/online/sign_in.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Shows a column of sign-in buttons below a heading and a list of rewards. connectScreen chooses
// between this screen and the title; showConnectScreen then works from both ends, the heading from
// the top and the buttons from the foot, and fits the rewards into what is left between them. A
// tap hands over to a sign-in function or moves to another screen. Rows have fixed places, so the
// Apple button can be absent from the highest row without moving the others.
constexpr Color facebookBlue{0.09, 0.37, 0.85};
constexpr Color googleGrey{0.2, 0.21, 0.24};

// addButtons asks this twice, once to add the button and once to find the top of the column, so
// the answer must not change in between.
bool offersApple() { return G.inSimulator() || (G.onIos() && G.iOSversion >= 13); }

// The buttons stand in a column at the foot of the screen. Rows are counted from the lowest, which is 0.
Rect buttonPlace(int row) {
    // The height limits the width on squat screens: 320 by 480 gives min(262.4, 240) = 240, while
    // 320 by 568 gives 262.4. Rows are 0.083 of the height apart and 0.064 high, which leaves a
    // gap of 0.019.
    const double width = std::min(0.82 * V.W, 0.5 * V.H);
    return Rect::around({V.MW, (0.93 - 0.083 * row) * V.H}, width, 0.064 * V.H);
}

// Each is a group of its own, so that it can be hidden whole.
TextButton addButton(Group screen, Rect place, const std::string& text, const TextStyle& style, Color fill) {
    const Text label = newText(newGroup(screen), text, style);
    shrinkToWidth(label, 0.9 * place.width);
    label.setCenter(place.center());
    // The label must have its final size by now, because the padding is half of what its height
    // leaves of the place.
    return addPaneBehind(label, place.width, (place.height - label.height()) / 2, fill);
}

TextButton addPlainButton(Group screen, int row, const std::string& text, Color fill = Palette::color0a) {
    const Rect place = buttonPlace(row);
    return addButton(screen, place, text, textStyle(bodyFont, 0.075 * place.width), fill);
}

void addProviderButton(Group screen, int row, const std::string& text, const File& logoFile, Color fill,
                       Action signIn) {
    const Rect place = buttonPlace(row);
    const TextButton button = addButton(screen, place, text, {.size = 0.068 * place.width}, fill);

    const double logoWidth = 0.09 * place.width;
    const double gap = 0.03 * place.width;
    // Moving the label right by half of logo and gap keeps the pair centred together. In a place
    // 200 wide the logo takes 18 and the gap 6, so the label moves by 12.
    button.label.moveBy((logoWidth + gap) / 2, 0);
    const Object logo = addImageOfWidth(button.pane.parent(), logoFile, logoWidth);
    logo.setCenter({button.label.left() - gap - logoWidth / 2, place.center().y});

    onTap(button, [button, signIn = std::move(signIn)] {
        signIn();
        // Enabled again as soon as signIn returns, whatever comes of the sign-in. The Facebook
        // button differs: its failure callback enables it.
        button.pane.setEnabled(true);
    });
}

void L_pressedApple() {
    playClick();
    appleSignIn();
}

void L_pressedGoogle() {
    playSound(V.s_newselection, 0.8);
    signInWithGoogle();
}

void L_pressedFacebook(const TextButton& facebook, const TextButton& email) {
    playClick();
    // Runs only when the login succeeds. Hiding the parent takes label and pane together, since
    // addButton gave each button its own group.
    const auto hideWaysToConnect = [facebook, email] {
        facebook.pane.parent().setAlpha(0);
        email.pane.parent().setAlpha(0);
        removeTitleConnectIcons();
    };
    loginToFacebook(hideWaysToConnect, [facebook] { facebook.pane.setEnabled(true); });
}

void L_pressedEmail() {
    playClick();
    go2(1, emailRegistrationScreen);
}

void L_pressedLater() {
    playClick();
    // A player who has not yet reached the title screen goes there first; later visits go on to
    // the spin screen.
    go2(1, V.reachedTitleScreen ? spinScreen : titleScreen);
}

// Returns the top of the highest.
double addButtons(Group screen) {
    if (offersApple()) {
        addProviderButton(screen, 4, "Sign in with Apple", "images/apple-white.png", black, L_pressedApple);
    }
    const TextButton facebook = addPlainButton(screen, 3, "Connect via Facebook", facebookBlue);
    addProviderButton(screen, 2, "Sign in with Google", "images/googleplay.png", googleGrey, L_pressedGoogle);
    const TextButton email = addPlainButton(screen, 1, "Connect via Email");
    const TextButton later = addPlainButton(screen, 0, "Later", V.color2a);

    const auto pressFacebook = [facebook, email] { L_pressedFacebook(facebook, email); };
    onTap(facebook, pressFacebook);
    onTap(email, L_pressedEmail);
    onTap(later, L_pressedLater);
    V.hilightLater_D = later.pane;
    inSelfPlay(1000, facebook.pane, pressFacebook);
    // Without Apple the highest is row 3, centred at 0.681 of the screen's height, so its top is
    // at 0.649.
    return buttonPlace(offersApple() ? 4 : 3).y;
}

void addRewardList(Group screen, Rect room) {
    const std::string rewards = fmt::format(
        "> Get {} Gold Coins\n> {} Extra Lives\n> Worldwide\n     Ranking\n> Achievement\n     Certificates\n"
        "> And More!",
        V.goldForRegistration, V.livesForRegistration);
    const Text list = newText(screen, rewards, textStyle(bodyFont, 0.85 * V.mainFontSize));
    // The test applies each size before it measures, because width and height depend on the size
    // just set.
    shrinkUntil(list.fontSize(), [&](double size) {
        list.setFontSize(size);
        return list.width() <= room.width && list.height() <= room.height;
    });
    list.setCenter(room.center());
}

void playConnectMusic() {
    // Nothing is started for a player who has answered no question yet. After that, having no
    // lives left selects the other tune.
    if (G.numberOfQuestionsAnswered > 0) loopUnlessPlaying(G.lives == 0 ? V.moneyMusic : V.startGameMusic);
}

void showConnectScreen() {
    displayIcons();
    playConnectMusic();

    const Group screen = replaceScreenGroup(V.G_connect, V.H);
    const GameHeading game = addGameHeading(screen, TitleMark::trademark);
    const double belowGame = (V.gameSubtitle.empty() ? game.title : game.subtitle).bottom();
    const Text heading =
        addCenteredText(screen, "Connect!", textStyle(actionFont, 1.2 * V.mainFontSize, yellow), belowGame);
    const double buttonsTop = addButtons(screen);
    // Needs the buttons in place first, as their top is the lower edge of the room. The negative
    // growth below shrinks it, to keep the list off the edges.
    const Rect between{0, heading.bottom(), V.W, buttonsTop - heading.bottom()};
    addRewardList(screen, between.grown(-0.1 * V.W, -0.025 * V.H));

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen, {V.G_splash});
    hideIcons(0);
    init_botCheckOnCurrentScreen(screen, "connectScreen");
}

}  // namespace

void connectScreen() {
    zprint('T', "connectScreen");
    V.currentScreen = "connectScreen";
    V.countDownActive = false;

    // On Android a player under thirteen is sent to the title screen instead. The page is reported
    // in both cases.
    if (G.onAndroid() && !G.isThirteenOrOlder()) {
        go2(1, titleScreen);
    } else {
        showConnectScreen();
    }
    reportPage(page::connect);
}

}  // namespace game
