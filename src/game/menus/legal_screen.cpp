// The consent: the terms and the privacy policy, shown at every start until they are accepted.
#include "game/frame/developer.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

// The result carries its own bottom edge, which addNotice uses to place the next line. The handler
// ends with enableAfter so that the same link can be opened again once the player is back.
Text addLink(Group group, const std::string& name, const std::string& url, double size, double top) {
    const Text link = addCenteredText(group, name, textStyle(bodyFont, size, yellow), top);
    onTap(link, [link, url] {
        gotoURL(url, 1);
        enableAfter(250, link);
    });
    return link;
}

// Each part is placed from the bottom of the one before it, so the terms link moves down when the
// request wraps onto more lines. Only the text follows `size`; the gaps are fixed shares of V.H.
Group addNotice(Group screen, double size, double top) {
    const Group notice = newGroup(screen);
    const double gap = 0.03 * V.H;

    const Text news = addCenteredText(notice, "We’ve updated our Terms",
                                      textStyle(bodyFont, 0.65 * size, yellow), top + gap);
    const double lineY = news.bottom() + 0.01 * V.H;
    newLine(notice, {0.25 * V.W, lineY}, {0.75 * V.W, lineY}, 2).setFill(yellow);

    const Text request =
        addCenteredText(notice,
                        "   To continue playing, you need to confirm that you agree to our "
                        "Terms of Service and have read our Privacy Policy.",
                        wrapped(textStyle(bodyFont, size), 0.9 * V.W, Align::left), lineY + gap);
    const Text terms =
        addLink(notice, "Terms of Use", V.termsOfServiceLink, 0.9 * size, request.bottom() + gap);
    addLink(notice, "Privacy Policy", V.privacyPolicyLink, 0.9 * size, terms.bottom() + gap);
    return notice;
}

void acceptTerms() {
    playClick();
    // This has to be set before the router runs again: continueAtStartUp sends anyone whose value
    // isn't "yes" back to the consent.
    G.agreeToTerms = "yes";
    saveGame();
    if (!G.hasServerId()) accessDB(Command::getDB_id);
    V.G_legal.remove();
    go2(1, continueAtStartUp);
}

void addAcceptButton(Group screen) {
    const Text label = addCenteredText(screen, "Accept", textStyle(actionFont, V.mainFontSize), 0);
    // The final position must be known before the pane is added, since the pane is laid around the
    // label.
    label.setBottom(0.94 * V.H);
    const TextButton accept = addPaneBehind(label, 0.6 * V.W, 0.01 * V.H);
    onTap(accept, acceptTerms);
    inSelfPlay(1000, accept.pane, acceptTerms);
}

}  // namespace

void legalScreen() {
    V.currentScreen = "legalScreen";
    const Group screen = replaceScreenGroup(V.G_legal, V.H);
    init_botCheckOnCurrentScreen(screen, V.currentScreen);

    const double top = addGameHeading(screen).subtitle.bottom();
    Group notice;
    // Every trial removes the previous notice and builds a new one, so one copy remains. With V.H
    // at 1000 the notice must end above 850, which leaves room for the Accept label, whose bottom
    // is at 940.
    shrinkUntil(1.25 * V.mainFontSize, [&](double size) {
        notice.remove();
        notice = addNotice(screen, size, top);
        return notice.bottom() < 0.85 * V.H;
    });
    addAcceptButton(screen);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen, {V.G_birthdateEntry});
}

}  // namespace game
