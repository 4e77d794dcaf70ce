// What every screen is built on: deferred calls, buttons, and the transitions between screens.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/display.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "game/state/savedgame.h"
#include "game/state/variables.h"

namespace game {

using namespace engine;

// Deferred calls

// Never cancelled, not even by a restart. A delay of 1 means: once the current handler has returned.
void go2(double delay, Action action);

// Buttons. They ignore touches while screens move, while a restore runs, and while they are not enabled; they
// let the touch go on to what lies beneath.

enum class ButtonKind {
    oneShot,    // hears "began", then "ended" and is disabled, or "cancelled" when released outside
    touchDown,  // hears "began" only, and stays enabled
};

void fw_buttonTouch(Object button, std::function<void(const Touch&)> handler,
                    ButtonKind kind = ButtonKind::oneShot);
// A one-shot button that cares only for the completed tap.
void onTap(Object button, Action action);
// The same, but it stays enabled.
void onEveryTap(Object button, Action action);
void enableAfter(double delay, Object button);

// Transitions

enum class Move {
    fade,
    slide,        // in: from where the group stands to y = 0; out: up and away
    fadeAndStay,  // out only: it is not removed
    vanish,       // out only: invisible at once
};

struct TransitionEntry {
    Move mode;
    Group group;        // passed over when it does not exist
    Action onComplete;  // groupsIn only
};

void groupsIn(std::initializer_list<TransitionEntry> entries);
void groupsOut(std::initializer_list<TransitionEntry> entries);
bool transitionIsRunning();
// It has arrived, and has not begun to leave.
inline bool isInPlace(Group screen) { return screen && screen.y() == 0 && screen.alpha() == 1; }

// Sends out every screen but one, since a late server reply can open a screen over any other. Those listed
// fade; the rest slide.
void otherScreensOut(Group staying, std::initializer_list<Group> fading = {});

// Removes the group that is in the field, and puts a new one there, in front of everything.
Group replaceScreenGroup(Group& field, double y = 0);

// Once no transition runs, removes every screen and hides the icon bar; then goes on.
void clearAllGroups(Action next = {});

// Leads to the title screen. There is one at a time.
void showCloseButton(Group screen);

// The please-wait overlay swallows every touch.

void showPleaseWait(const std::string& text);
void destroyG_pleaseWait();  // a second from now
void L_nowRemoveG_pleaseWait();

// The start-up funnel: the server hears how far each player came.

namespace page {
inline constexpr double recordCreated = 1;
inline constexpr double houseAd = 2;
inline constexpr double intro = 3;
inline constexpr double introContinued = 4;
inline constexpr double connect = 4.5;
inline constexpr double title = 5;
inline constexpr double play = 6;
inline constexpr double chooser = 7;
inline constexpr double tutorial = 8.1;
inline constexpr double tutorial2 = 8.2;
inline constexpr double wheel = 9;
inline constexpr double spin = 10;
inline constexpr double wisdomBreak = 12;
}  // namespace page

void reportPage(double reached);

// Outside pages

void gotoURL(const std::string& url, double delay = 0);
// The first time, notes the visit in the record and tells the server before it leaves for the page.
void visitOutsidePage(const std::string& url, std::string& clickedField);

}  // namespace game
