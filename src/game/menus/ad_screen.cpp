// The house ad: a full-screen advertisement for another game of the same maker.
#include <algorithm>

#include "engine/dialogs.h"
#include "game/frame/developer.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

// Light, so that the black close mark shows where the picture does not reach the corner.
constexpr Color marginColor{1, 0.95, 0.85};

void leaveAd() {
    removeAd();
    continueAtStartUp();
}

// A click, once noted, is never taken back.
void noteClickedOurAd(const std::string& answer) {
    if (G.clickedOurAd == "YES") return;
    G.clickedOurAd = answer;
    saveGame();
    sendCommand(Command::updateMainGameVariables);
}

void closeAd() {
    noteClickedOurAd("NO");
    leaveAd();
}

void showStoreNotice(Group ad, const std::string& link) {
    const auto answered = [ad, link](int button) {
        if (button == alertCancelled) {
            ad.setEnabled(true);
            return;
        }
        gotoURL(link);
        after(1000, ad, leaveAd);
    };
    showNativeAlert({"Please Note",
                     "The Ad you clicked on will take you to the download page of 'another' great Kelvaro "
                     "brand game. Enjoy! But please, come back later to enjoy this game!",
                     {"Okay"},
                     answered});
}

// The ad is not enabled from a click until its notice is dismissed, so impatient taps bring one notice.
void followAd(Group ad, const std::string& link) {
    if (!ad.isEnabled()) return;
    ad.setEnabled(false);
    if (G.clickedOurAd == "YES") {
        showStoreNotice(ad, link);
        return;
    }
    noteClickedOurAd("YES");
    after(1000, ad, [ad, link] { showStoreNotice(ad, link); });
}

bool adTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::ended) return true;
    const auto [x, y] = touch.position;
    if (x > 0.8 * V.W && y < 0.075 * V.H) {
        closeAd();
    } else {
        followAd(V.G_ad, y < V.MH ? V.adLink1 : V.adLink2);
    }
    return true;
}

void addAdvertisement(Group screen) {
    const Object background = newRect(screen, wholeScreen());
    background.setFill(marginColor);
    background.onTouch(adTouch);

    const Rect area = Rect::around({V.MW, V.MH}, std::min(V.W, 0.625 * V.H), V.H);
    newImage(screen, "images_title_specific/" + V.adFilename, area).onTouch(adTouch);
}

void addCloseMark(Group screen) {
    const double side = 0.07 * V.W;
    const Point center{0.99 * V.W - side / 2, 0.03 * V.H};
    turnEndlessly(addSquareImage(screen, "images/closebuttonblack.png", center, side), 360, 6000);
}

void runRouterUnlessAScreenFollowed() {
    if (V.currentScreen == "adScreen" && !V.G_ad) continueAtStartUp();
}

}  // namespace

void adScreen(bool doIt) {
    V.currentScreen = "adScreen";
    if (V.firstAndOnlyAdDisplay && !doIt) {
        runRouterUnlessAScreenFollowed();
        return;
    }
    V.firstAndOnlyAdDisplay = true;

    const Group screen = replaceScreenGroup(V.G_ad);
    addAdvertisement(screen);
    addCloseMark(screen);
    V.G_title.remove();
    reportPage(page::houseAd);
    inSelfPlay(1000, screen, closeAd);
}

void removeAd() {
    if (!V.G_ad) return;
    V.G_ad.remove();
    // Nothing lies under the ad, and an alert that takes it away opens no screen of its own.
    go2(100, runRouterUnlessAScreenFollowed);
}

}  // namespace game
