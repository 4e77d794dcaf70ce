// The get-more screen: offers for a player who is out of lives or gold, laid over the screen that needed
// them.
#include <vector>

#include "game/frame/counters.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// One button of the shop: its picture, what follows a tap, and its measures. The radius is a share
// of the button's width so that the drawn frame fits the painted corners at any size.
struct Offer {
    std::string key;  // names its picture
    Action action;
    double width = 0.75;               // of the screen's
    double cornerRadius = 22.0 / 340;  // as painted, of its width
};

void L_getLivesForGold(int trade) {
    // The index picks one trade from two lists that belong together, cost and lives. Lives are
    // added only once the gold has been paid.
    if (!addToGold(-V.goldCostForLives[trade])) return;
    addToLives(V.livesForGold[trade]);
    // Both amounts are noted before the command goes out, so that they describe this trade by
    // then.
    V.numberOfLivesReceivedForTradingGold = V.livesForGold[trade];
    V.numberOfGoldTradedForLives = V.goldCostForLives[trade];
    sendCommand(Command::reportGoldForLivesTrade);
    restartMainMusic();
}

void addPurchaseLivesWithGoldOptionsIfAvailable(std::vector<Offer>& offers) {
    // Offered only if the player can pay now; L_getLivesForGold still checks the payment when it
    // is chosen.
    if (V.allowConversionOfGoldToLives && canPay(V.goldCostForLives[1]))
        offers.push_back({"tradeGoldForLives", [] { L_getLivesForGold(1); }});
}

std::vector<Offer> offersFor(Shortage item) {
    const bool needsLives = item == Shortage::lives;
    std::vector<Offer> offers;
    if (needsLives) addPurchaseLivesWithGoldOptionsIfAvailable(offers);
    // Connecting is offered to those not connected yet, and away from iOS only to players of
    // thirteen or older.
    if (!G.isConnected() && (G.onIos() || G.isThirteenOrOlder()))
        offers.push_back({"connectForLives", connectScreen});
    // The last offer is always there, so the shop can't come up without a way out. For gold it is
    // a small refusal with no action of its own.
    offers.push_back(needsLives ? Offer{"freelivestomorrow", titleScreen}
                                : Offer{"notnow", {}, 0.3, 22.0 / 135});
    return offers;
}

void choose(Group shop, const Offer& offer) {
    zprint('P', "chose " + offer.key);
    playClick();
    // The screen fades for a while, and a second offer must not be taken meanwhile.
    addTouchShield(shop, transparent);
    tween(shop, {.time = 500, .alpha = 0, .onComplete = [shop] { shop.remove(); }});
    // Cleared at once, not when the fade ends, so a countdown waiting under the shop can go on.
    V.displayMessageOrShopIsUp = {};
    go2(1, offer.action);
}

Object addOfferButton(Group shop, Group column, const Offer& offer, double top) {
    // The key is put in lower case for the file name: "tradeGoldForLives" gives
    // images/button-tradegoldforlives.png.
    const Object button =
        addImageOfWidth(column, "images/button-" + lowerCase(offer.key) + ".png", offer.width * V.W);
    button.setCenterX(V.MW);
    button.setTop(top);

    const Object frame = newRoundedRect(column, button.frame(), offer.cornerRadius * button.width());
    frame.setFill(transparent);
    frame.setStroke(yellow, paneStrokeWidth());
    frame.setAlpha(0);

    fw_buttonTouch(button, [shop, offer, frame](const Touch& touch) {
        // The frame shows while the finger is down and goes if the touch is cancelled. The offer
        // is taken only when the touch ends.
        frame.setAlpha(touch.phase == TouchPhase::cancelled ? 0 : 1);
        if (touch.phase == TouchPhase::ended) choose(shop, offer);
    });
    return button;
}

void displayShop1Screen(const std::string& title, const std::vector<Offer>& offers) {
    V.currentScreen = "displayShop1Screen";
    const Group shop = replaceScreenGroup(V.G_shop);
    // Marks the shop as up, which is what holds a running countdown.
    V.displayMessageOrShopIsUp = shop;
    V.continue_B.setEnabled(true);
    V.continue2_B.setEnabled(true);

    addMenuBackdrop(shop, wholeScreen());
    const Group column = newGroup(shop);
    const TextStyle style = wrapped(textStyle(titleFont, 0.6 * 1.2 * V.mainFontSize, yellow), 0.98 * V.W);
    double top = addCenteredText(column, title, style, V.notchAddY + 0.01 * V.H).bottom() + 0.01 * V.H;
    // Each button starts 0.02 of the height below the last, so afterwards top is the height that
    // the whole column needs.
    for (const Offer& offer : offers) top = addOfferButton(shop, column, offer, top).bottom() + 0.02 * V.H;

    const double room = V.H - V.notchAddY;
    if (top > room) {
        // Shrinks a column that is too tall. With 1000 of room and 1250 needed, the scale is 0.8;
        // centring follows because scaling can shift it sideways.
        column.setScale(room / top);
        column.setCenterX(V.MW);
    }
}

}  // namespace

void getMoreLivesAndGold(Shortage item) {
    loopUnlessPlaying(V.moneyMusic);
    if (item == Shortage::lives) {
        // The free refill can only come on a later day.
        G.lastDayPlayed = todaysDayKey();
        saveGame();
    }
    const std::string name = item == Shortage::lives ? "Lives" : "Gold";
    displayShop1Screen("Out of " + name + ".\nGet More!", offersFor(item));
}

}  // namespace game
