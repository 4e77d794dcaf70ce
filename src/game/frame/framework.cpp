/*
 * Provides the touch handling, screen changes and deferred steps that the screens share. Two
 * timers in V, one for arrivals and one for departures, do nothing when they fire: while either is
 * pending, a transition counts as running and buttons ignore touches. Groups that leave are
 * removed by timers of their own, and clearAllGroups waits for both directions to end before it
 * removes the rest.
 */
#include "game/frame/framework.h"

#include <algorithm>

#include "game/frame/icon_bar.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

bool buttonsAreLocked() { return transitionIsRunning() || processFlags.restoringGame; }

void holdOutStatusFor(double time) {
    // Groups sent out together may take different times, and the longest counts. With a transition
    // time of 400, a slide holds the status for 400 ms, and a fade of 300 started alongside it
    // must not shorten that.
    if (V.transitionOutStatus && V.transitionOutEnd > clockTime() + time) return;
    V.transitionOutStatus.cancel();
    V.transitionOutStatus = after(time, [] {});
    V.transitionOutEnd = clockTime() + time;
}

void groupOut(Move mode, Group group) {
    const bool fades = mode == Move::fade || mode == Move::fadeAndStay;
    const double time = fades ? 0.75 * V.transitionTime : V.transitionTime;

    // A group can be sent out while it is still arriving; its old tween would keep pulling it
    // towards y = 0.
    cancelTweens(group);
    if (fades) tween(group, {.time = time, .alpha = 0});
    if (mode == Move::slide) tween(group, {.time = time, .easing = Easing::outCubic, .y = -1.5 * V.H});
    // Even a vanished group stays, invisible, for the full transition time and keeps buttons
    // locked until then.
    if (mode == Move::vanish) group.setAlpha(0);
    if (mode != Move::fadeAndStay) after(time, group, [group] { group.remove(); });
    holdOutStatusFor(time);
}

void closeChooser(Group chooser) {
    hideIcons();
    tween(chooser, {.time = 500, .alpha = 0, .onComplete = [chooser] { chooser.remove(); }});
    // A one-shot button is disabled by its own tap, so these have to be enabled again by hand.
    for (const Object& button : {V.continue_B, V.continue2_B, V.hilightLater_D}) button.setEnabled(true);
}

void L_close(Group screen) {
    playClick();
    cancelMeterTransitions();
    if (screen == V.G_chooseQuestions) closeChooser(screen);
    if (screen == V.G_emailReg) {
        screen.remove();
        dismissKeyboard();
    }
    go2(1, titleScreen);
}

}  // namespace

void go2(double delay, Action action) {
    // An empty action is passed over, so callers can hand on an optional next step without testing
    // it.
    if (action) after(delay, std::move(action));
}

void fw_buttonTouch(Object button, std::function<void(const Touch&)> handler, ButtonKind kind) {
    button.setEnabled(true);
    button.onTouch([button, handler = std::move(handler), kind](Touch touch) {
        // Tested on release as well, so a transition that starts while the finger is down swallows
        // the tap.
        if (buttonsAreLocked() || !button.isEnabled()) return false;
        const bool isInside = button.screenBounds().contains(touch.position);

        if (touch.phase == TouchPhase::began) {
            // Where buttons overlap, the one in front has the touch.
            if (!isInside || touchFocus()) return false;
            // The focus marks which button may hear the release. A touchDown button takes none, so
            // the test below drops its later phases.
            if (kind == ButtonKind::oneShot) button.takeTouchFocus();
        } else if (touch.phase != TouchPhase::ended || touchFocus() != button) {
            return false;
        } else if (isInside) {
            // Disabled before the handler runs, so that the handler can enable it again, as
            // onEveryTap does. A release outside leaves the button enabled.
            button.setEnabled(false);
        } else {
            touch.phase = TouchPhase::cancelled;
        }
        if (handler) handler(touch);
        return false;
    });
}

void onTap(Object button, Action action) {
    fw_buttonTouch(button, [action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) action();
    });
}

void onEveryTap(Object button, Action action) {
    onTap(button, [button, action = std::move(action)] {
        // Comes before the action, so that an action which disables the button has the last word.
        button.setEnabled(true);
        action();
    });
}

void enableAfter(double delay, Object button) {
    after(delay, button, [button] { button.setEnabled(true); });
}

void groupsIn(std::initializer_list<TransitionEntry> entries) {
    for (const auto& [mode, group, onComplete] : entries) {
        if (!group) continue;
        V.transitionInStatus.cancel();
        // Each entry starts the same full time again, so the status ends with the last group.
        V.transitionInStatus = after(V.transitionTime, [] {});

        cancelTweens(group);
        TweenOptions arrival{.time = V.transitionTime, .easing = Easing::outCubic, .y = 0};
        if (mode == Move::fade) {
            // A fading group does not travel: it is put in place, unseen, and only its alpha
            // changes. A sliding group keeps its alpha and moves from wherever it stands.
            group.setY(0);
            group.setAlpha(0);
            arrival.alpha = 1;
        }
        tween(group, arrival);
        // Tied to the group, so the step is dropped if the group is removed before it has arrived.
        if (onComplete) after(V.transitionTime, group, onComplete);
    }
}

void groupsOut(std::initializer_list<TransitionEntry> entries) {
    for (const TransitionEntry& entry : entries) {
        if (entry.group) groupOut(entry.mode, entry.group);
    }
}

bool transitionIsRunning() { return V.transitionInStatus || V.transitionOutStatus; }

void otherScreensOut(Group staying, std::initializer_list<Group> fading) {
    for (const Group& group : V.allScreenGroups()) {
        if (!group || group == staying) continue;
        groupOut(std::ranges::count(fading, group) > 0 ? Move::fade : Move::slide, group);
    }
}

Group replaceScreenGroup(Group& field, double y) {
    field.remove();
    field = newGroup();
    field.setY(y);
    return field;
}

void clearAllGroups(Action next) {
    if (transitionIsRunning()) {
        // Asks again every 100 ms until the screens are still, carrying the next step along.
        after(100, [next = std::move(next)] { clearAllGroups(next); });
        return;
    }
    hideIcons();
    for (const Group& group : V.allScreenGroups()) group.remove();
    V.G_pause.remove();
    go2(1, std::move(next));
}

void showCloseButton(Group screen) {
    if (!screen) return;
    const double side = 0.075 * V.W;
    Rect place{V.W - side - 0.01 * V.W, 0, side, side};
    if (G.hasNotch() || V.isTallerThan16by9()) {
        const bool onTutorial = screen == V.G_tutorial || screen == V.G_tutorial2;
        // On tall or notched screens the button moves down by notchAddY, but on the two tutorials
        // by only 0.01 of the height and a little to the left.
        place.y = onTutorial ? 0.01 * V.H : V.notchAddY;
        if (onTutorial) place.x -= 0.012 * V.W;
    }
    V.close_D.remove();
    V.close_D = newImage(screen, "images/closebutton.png", place);
    fw_buttonTouch(
        V.close_D, [screen](const Touch&) { L_close(screen); }, ButtonKind::touchDown);
}

void showPleaseWait(const std::string& text) {
    const Group overlay = replaceScreenGroup(V.G_pleaseWait);
    // The shield goes in before the text, which would otherwise lie under the dark layer.
    addTouchShield(overlay, black.withAlpha(0.7));
    V.D_pleaseWait = newText(overlay, text, textStyle(messageFont, V.mainFontSize, yellow));
    V.D_pleaseWait.setCenter({V.MW, 0.4 * V.H});
}

void destroyG_pleaseWait() { go2(1000, L_nowRemoveG_pleaseWait); }

void L_nowRemoveG_pleaseWait() { V.G_pleaseWait.remove(); }

void reportPage(double reached) {
    if (!G.hasServerId()) return;
    // A player who has come as far as spinning climbs the funnel again, once in each process.
    const bool climbsAgain = G.page == page::spin && !processFlags.notReportedYet;
    // The page normally only rises: at 8.1, a report of 7 is dropped. At 10, the first report in a
    // process may be lower; 5 then sets the page to 5, and 6 and 7 follow as ordinary rises.
    if (reached <= G.page && !climbsAgain) return;

    processFlags.notReportedYet = true;
    G.page = reached;
    saveGame();
    sendCommand(Command::reportPage);
}

void gotoURL(const std::string& url, double delay) {
    if (delay > 0) {
        go2(delay, [url] { openWebPage(url); });
    } else {
        openWebPage(url);
    }
}

// clickedField must be a field of the record, or saveGame would not keep the visit and the next
// start would count it as the first again.
void visitOutsidePage(const std::string& url, std::string& clickedField) {
    const bool isFirstVisit = clickedField != "YES";
    if (isFirstVisit) {
        clickedField = "YES";
        saveGame();
        sendCommand(Command::updateMainGameVariables, 10);
    }
    // The first visit waits a second, so that the command can go out before the player leaves the
    // game; later visits open the page at once.
    gotoURL(url, isFirstVisit ? 1000 : 0);
}

}  // namespace game
