/*
 * Builds the two icon columns and the connect prompts. A column is a list of TitleIcon records,
 * which addColumn stacks upwards and addIcon turns into buttons; a tap runs the record's action
 * and then draws its picture again. The time of the last tap on the tutorial icon is shared
 * through V.lastTimeHelpIconPressed, and the progress icon and the connect prompts ignore taps
 * that come too soon after it.
 */
#include "game/menus/title_icons.h"

#include <vector>

#include "engine/dialogs.h"
#include "game/frame/bible.h"
#include "game/frame/effects.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/state/text.h"

namespace game {
namespace {

double iconSide() { return V.DM == "landscape" ? 0.12 * V.H : 0.15 * V.W; }

bool usesSocialNetwork() { return contains(G.auth_type, "FB"); }

// False until the tutorial icon has been tapped once. After a tap at 5000, a clock of 6999 still
// counts as just pressed and 7000 doesn't.
bool helpWasJustPressed() {
    return V.lastTimeHelpIconPressed && clockTime() < *V.lastTimeHelpIconPressed + 2000;
}

// What the icons do

void switchMusic() {
    G.musicOn = 1 - G.musicOn;
    if (G.musicOn == 1) playMusic(V.startGameMusic, looped);
    // The switch is used as a factor, so it must stay 0 or 1. Switching off turns the volume to 0
    // and doesn't stop the music here.
    setMusicVolume(G.musicOn * V.defaultMusicLevel);
    saveGame();
}

void switchSound() {
    G.soundOn = 1 - G.soundOn;
    setSoundVolume(G.soundOn);
    saveGame();
}

void switchTranslation() {
    // Whatever isn't "NASB" becomes "NASB", an empty or unknown value included.
    G.translation = G.translation == "NASB" ? "KJV" : "NASB";
    saveGame();
}

// The time is noted before anything opens, so both branches hold off the progress icon and the
// connect prompts. Ad-test players who haven't answered a question yet get an interstitial in
// place of the tutorial.
void openTutorial() {
    V.lastTimeHelpIconPressed = clockTime();
    if (processFlags.adTest && G.numberOfQuestionsAnswered == 0) {
        ironSource_showAd(services::AdType::interstitial);
    } else {
        go2(1, tutorialPane);
    }
}

void openProgress() {
    if (helpWasJustPressed()) return;
    V.go2AfterAchievements = titleScreen;
    go2(1, [] {
        V.G_title.remove();
        progressAndRankingScreen();
    });
}

void askYesOrNo(const std::string& title, const std::string& question, Action onYes) {
    showNativeAlert({title, question, {"YES", "NO"}, [onYes = std::move(onYes)](int button) {
                         // Buttons are counted from 1 in the order of the list, so 1 is YES. Any
                         // other answer ends the matter without a call.
                         if (button == 1) onYes();
                     }});
}

// Two alerts in a row: the second is the YES action of the first, and the command is sent only
// from the YES of the second.
void deleteAccountConfirm() {
    const auto askAgain = [] {
        askYesOrNo("Are you sure?",
                   "Are you sure you want to delete your progress permenantly? This cannot be undone.",
                   [] { sendCommand(Command::deleteAccount); });
    };
    askYesOrNo("Delete Account",
               "Are you sure you want to delete your Brenmoor game record? You will lose all of your "
               "progress. Are you sure?",
               askAgain);
}

// The columns, each from the bottom up

struct TitleIcon {
    std::function<std::string()> picture;  // asked again after each tap, for the switches
    Action action;
    bool hasHalo = false;
};

// Gives a fixed name the same shape as the switches' changing ones. Only the pointer is captured,
// so pass a string literal or something else that outlives the icon.
std::function<std::string()> always(const char* picture) {
    return [picture] { return picture; };
}

std::vector<TitleIcon> leftColumn() {
    return {
        {[] { return G.musicOn == 1 ? "musicon" : "musicoff"; }, switchMusic},
        {[] { return G.soundOn == 1 ? "soundon" : "soundoff"; }, switchSound},
        {always("brenmoorchat"), [] { visitOutsidePage(V.helpDeskLink, G.clickedBMR); }},
        {always("moregames"), [] { adScreen(true); }},
        {[] { return lowerCase(translationInUse()); }, switchTranslation},
    };
}

std::vector<TitleIcon> rightColumn() {
    std::vector<TitleIcon> icons{{always("tutorial"), openTutorial}, {always("progress"), openProgress}};
    if (usesSocialNetwork()) icons.push_back({always("fbshare"), [] { fbShare(); }, true});
    icons.push_back({always("deviceshare"), doDeviceShare, true});
    icons.push_back({always("privacypolicy"), [] { gotoURL(V.privacyPolicyLink, 1); }});
    if (!G.auth_type.empty() && (G.onIos() || G.inSimulator()))
        icons.push_back({always("deleteaccount"), deleteAccountConfirm});
    return icons;
}

void drawIcon(Group button, const TitleIcon& icon, Point center) {
    // Only the contents are replaced. The group stays, and with it the tap handler that addIcon
    // has put on it.
    for (const Object& old : button.children()) old.remove();
    addRoundIcon(button, "images/button_" + icon.picture() + ".png", center, iconSide(), 0.4);
}

void addIcon(Group screen, const TitleIcon& icon, Point center) {
    const Group button = newGroup(screen);
    drawIcon(button, icon, center);
    if (icon.hasHalo) showRotatingCircles(screen, button);
    // The handler keeps its own copy of the icon, because the column's vector is gone once
    // addTitleIcons has returned.
    onTap(button, [button, icon, center] {
        // The action comes before the drawing, so that a switch shows its new state.
        icon.action();
        drawIcon(button, icon, center);
        enableAfter(250, button);
        playClick();
    });
}

void addColumn(Group screen, const std::vector<TitleIcon>& icons, double centerX) {
    // In landscape with V.H at 1000 an icon is 120 high: the lowest centre is at 920 and the next
    // at 790. If both of these have halos, the upper one moves 5 further up, to 785.
    double centerY = 0.98 * V.H - iconSide() / 2;
    bool haloBelow = false;
    for (const TitleIcon& icon : icons) {
        if (haloBelow && icon.hasHalo) centerY -= 0.005 * V.H;
        addIcon(screen, icon, {centerX, centerY});
        centerY -= iconSide() + 0.01 * V.H;
        haloBelow = icon.hasHalo;
    }
}

// The connect prompts

Group addConnectIcon(Group screen, const File& picture, Point center, void (*connect)()) {
    const Group icon = newGroup(screen);
    showRotatingCircles(icon, addSquareImage(icon, picture, center, iconSide()));
    onTap(icon, [icon, connect] {
        if (helpWasJustPressed()) {
            // A refused tap has to make the icon tappable again here, as neither of the connect
            // actions runs.
            icon.setEnabled(true);
            return;
        }
        playClick();
        connect();
    });
    return icon;
}

void connectByEmail() {
    V.emailIcon_D.remove();
    go2(1, emailRegistrationScreen);
}

void connectBySocialNetwork() {
    // One outcome removes the icon, and the other enables it for another try.
    loginToFacebook([] { V.fbIcon_D.remove(); }, [] { V.fbIcon_D.setEnabled(true); });
}

}  // namespace

void addTitleIcons(Group screen) {
    const double inset = 0.01 * V.W + iconSide() / 2;
    addColumn(screen, leftColumn(), inset);
    addColumn(screen, rightColumn(), V.W - inset);
}

double addConnectPrompts(Group screen, double top) {
    const bool offersEmail = G.onAndroid() && !G.isConnected();
    const bool offersSocialNetwork = !usesSocialNetwork() && (G.onAndroid() || G.isConnected());
    // On Android a player who isn't connected is offered e-mail, and also the social network
    // unless already signed in through it. Elsewhere e-mail is never offered, and the social
    // network only once connected. Players under thirteen get neither.
    if (!G.isThirteenOrOlder() || (!offersEmail && !offersSocialNetwork)) return top;

    double iconsTop = top + 0.02 * V.H;
    if (offersEmail) {
        const Text line = addCenteredText(screen, "Connect for Gold Coins\n& Much More!",
                                          textStyle(bodyFont, 0.6 * V.mainFontSize, yellow), iconsTop);
        iconsTop = line.bottom() + 0.015 * V.H;
    }
    const double centerY = iconsTop + iconSide() / 2;
    // A lone icon stands in the middle. Two icons with a side of 120 stand 96 to the left and
    // right of it, which leaves 72 between them.
    const double spread = offersEmail && offersSocialNetwork ? 0.8 * iconSide() : 0;
    if (offersEmail)
        V.emailIcon_D =
            addConnectIcon(screen, "images/emailicon.png", {V.MW - spread, centerY}, connectByEmail);
    if (offersSocialNetwork)
        V.fbIcon_D =
            addConnectIcon(screen, "images/fbicon.png", {V.MW + spread, centerY}, connectBySocialNetwork);
    return iconsTop + iconSide();
}

void removeTitleConnectIcons() {
    V.emailIcon_D.remove();
    V.fbIcon_D.remove();
}

}  // namespace game
