// The earned certificates of the module, laid over the achievements screen. A tap on one shares it.
#include <algorithm>
#include <cmath>

#include "game/frame/alerts.h"
#include "game/frame/effects.h"
#include "game/frame/screens.h"
#include "game/frame/widgets.h"
#include "game/rewards/certificate.h"
#include "game/rewards/sharing.h"
#include "game/rules/certificate_letters.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Returns the subtitle.
Text addHeading(Group grid) {
    // The title starts at 0.09 of the height or just under the icons, whichever is lower on the
    // screen, so it cannot run into them.
    const Text title = addCenteredText(grid, "Print or Share\nCertificates!",
                                       textStyle(titleFont, 1.025 * V.mainFontSize, yellow),
                                       std::max(0.09 * V.H, V.bottomOfIcons + 0.01 * V.H));
    return addCenteredText(grid, "Choose One", textStyle(actionFont, V.mainFontSize, yellow), title.bottom());
}

void addHelpButton(Group grid, Text subtitle) {
    constexpr Color violetBlue{0.3, 0.15, 1};
    const Text mark =
        newText(grid, "?", textStyle(actionFont, V.mainFontSize, violetBlue), {0, subtitle.top()});
    // The width of the mark is known only once the text exists, so it is made at x = 0 and then
    // moved by its right edge.
    mark.setRight(0.96 * V.W);
    const Object frame = addPane(grid, mark.frame().grown(0.02 * V.W, 0), white.withAlpha(0.85));
    frame.setStroke(violetBlue, paneStrokeWidth() / 2);
    // The pane is measured from the mark and so added after it, which would leave the mark
    // covered.
    mark.toFront();
    onEveryTap(frame, [] {
        showNotice(
            "Share & Print Help",
            "Your device has easy Sharing options. For Printing without a connected printer, we recommend "
            "you Share the Certificate file with another device via Email. Choose one first.",
            "Okay");
    });
}

// The room for a certificate, without its label.
Rect cellOf(int slot, double top) {
    // Three rows share the height below top. Slot 4 gives row (4 - 1) / 2 = 1 and, being even, the
    // right-hand column. The font size taken off the height leaves a strip for the label.
    const double rowHeight = 0.333 * (V.H - top);
    const int row = (slot - 1) / 2;
    return {(slot % 2 == 1 ? 0.01 : 0.51) * V.W, top + row * rowHeight, 0.48 * V.W,
            rowHeight - V.mainFontSize};
}

// Rounding down and adding one gives a whole width of at least 1: a height of 1000 gives 2.5, then
// 2, then 3.
double outlineWidth() { return std::floor(0.0025 * V.H) + 1; }

// Runs in timed steps: the green outline and the wait notice come at once, the big certificate is
// built from a timer 1 ms later, and it is shared 500 ms after that. The outline turns yellow
// again after a second, whatever became of the share.
void L_certTouched(Object outline, int slot) {
    outline.setStroke({0, 1, 0}, 3 * outlineWidth());
    after(1000, outline, [outline] { outline.setStroke(yellow, outlineWidth()); });
    showSharing();
    after(1, outline, [slot] {
        const Group certificate = createBigCertificate(V.G_certs, slot);
        after(500, certificate, [certificate] { doDeviceShare(certificate); });
    });
}

void addCertificate(Group grid, int slot, Rect cell) {
    const Rect area = createCertificate(grid, slot, cell);
    const Object outline = newRect(grid, area);
    outline.setFill(transparent);
    outline.setStroke(yellow, outlineWidth());
    onEveryTap(outline, [outline, slot] { L_certTouched(outline, slot); });

    const std::string& name = slot == moduleCertificate ? V.mainGameCertLabel : V.categories[slot];
    const Text label =
        newText(grid, name, textStyle(messageFont, 0.675 * V.mainFontSize), {0, area.bottom() - 0.003 * V.H});
    // The picture may be narrower than its cell. The label may use the whole width of the cell,
    // but is centered under the picture, and only after shrinking, which changes its width.
    shrinkToWidth(label, cell.width);
    label.setCenterX(area.center().x);
}

// Earlier tweens of the group are cancelled first, so that closing the grid while it is still
// fading in does not leave two fades pulling at the same alpha.
void fadeTo(double alpha, Group group, double time, Action next = {}) {
    cancelTweens(group);
    tween(group, {.time = time, .alpha = alpha, .onComplete = std::move(next)});
}

void addGridCloseButton(Group grid) {
    const double side = 0.075 * V.W;
    const double top = G.hasNotch() || V.isTallerThan16by9() ? V.notchAddY : 0;
    onTap(newImage(grid, "images/closebutton.png", {0.99 * V.W - side, top, side, side}), [grid] {
        addTouchShield(grid, transparent);
        fadeTo(1, V.G_achievements, V.transitionTime - 1);
        fadeTo(0, grid, V.transitionTime, [grid] { grid.remove(); });
    });
}

void celebrateNewCertificates(Group grid, double top) {
    // The list counts from 1 and holds slot numbers. Each timer keeps its own copy of the cell, so
    // the list can be cleared below before the fireworks start.
    for (int entry = G.newCertToCelebrateB.size(); entry >= 1; --entry) {
        const Rect cell = cellOf(G.newCertToCelebrateB[entry], top);
        after(750, grid, [cell] { show5Fireworks({cell.x + 0.25 * V.W, cell.y + 0.1 * cell.height}); });
    }
    // Cleared and saved at once, so that the same certificates are not celebrated again the next
    // time the grid opens.
    G.newCertToCelebrateB.clear();
    saveGame();
}

}  // namespace

void shareAndPrintCerts() {
    if (V.G_certs) return;
    zprint('F', "certificate grid for " + G.certsEarned);
    const Group grid = replaceScreenGroup(V.G_certs);
    grid.setAlpha(0);
    addTouchShield(grid, transparent);

    const Text subtitle = addHeading(grid);
    addHelpButton(grid, subtitle);
    const double top = subtitle.bottom() + 0.02 * V.H;
    for (int slot = 1; slot <= moduleCertificate; ++slot) {
        // Slots count from 1 but the characters of certsEarned from 0, so the module certificate
        // in slot 6 is read from index 5.
        if (G.certsEarned[slot - 1] == 'Y') addCertificate(grid, slot, cellOf(slot, top));
    }
    addGridCloseButton(grid);

    after(1, grid, [grid] {
        fadeTo(1, grid, V.transitionTime);
        fadeTo(0, V.G_achievements, V.transitionTime);
    });
    celebrateNewCertificates(grid, top);
}

}  // namespace game
