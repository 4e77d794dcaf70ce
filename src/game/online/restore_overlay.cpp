/*
 * Shows a full-screen pause overlay whose text is rebuilt from V.pauseMessage and
 * V.accessDBcounter each time a command is counted. setPauseMessage changes only those two values,
 * so a new message appears when the overlay is next built or the next command is counted.
 */
#include "game/online/restore_overlay.h"

#include "game/frame/online.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

std::string overlayText() {
    return V.pauseMessage + "\n\nplease wait...\n\n" + std::to_string(V.accessDBcounter);
}

}  // namespace

void setPauseMessage(std::string message) {
    V.pauseMessage = std::move(message);
    V.accessDBcounter = 0;
}

void pauseGameForRestore() {
    unpauseGameForRestoreOrStartOver();
    const Group overlay = replaceScreenGroup(V.G_pause);
    newRect(overlay, wholeScreen()).setFill(V.color4a);

    const TextStyle style = wrapped(textStyle(bodyFont, 0.8 * V.mainFontSize), 0.9 * V.W);
    V.pause_D = addCenteredText(overlay, overlayText(), style, 0.3 * V.H);
    const Object disc = newCircle(overlay, V.pause_D.screenBounds().center(), 4.2 * V.mainFontSize);
    disc.setFill(black.withAlpha(0.45));
    // The disc takes its centre from the text and so is made after it, which puts it on top until
    // this line.
    V.pause_D.toFront();
}

void countCommandOnOverlay() {
    ++V.accessDBcounter;
    V.pause_D.setText(overlayText());
}

void unpauseGameForRestoreOrStartOver() {
    V.G_pause.remove();
    if (!V.introInProcess) V.G_intro.remove();
}

}  // namespace game
