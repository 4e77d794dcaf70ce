// What several screens draw: texts, pictures, rounded panes, text buttons, round icons and the heading.
#pragma once

#include <functional>
#include <string>

#include "game/frame/framework.h"

namespace game {

inline Rect wholeScreen() { return {0, 0, V.W, V.FH}; }

// Texts

TextStyle textStyle(Font font, double size, Color color = white);
TextStyle wrapped(TextStyle style, double width, Align align = Align::center);
// In the middle of the screen's width, its lines centred unless it is wrapped otherwise.
Text addCenteredText(Group group, const std::string& text, TextStyle style, double top);

// Makes a line smaller until it is no wider than that. Its top left corner stays where it is.
void shrinkToWidth(Text text, double width);
// Tries ever smaller sizes, a bounded number of them, and returns the last that it tried.
double shrinkUntil(double size, const std::function<bool(double size)>& fits, double factor = 0.95);

// Changes a text, and fits the plate behind it to the new one.
void setTextOnPlate(Text label, Object plate, const std::string& text);

// Pictures

// That wide, as tall as its shape makes it, at the group's origin.
Object addImageOfWidth(Group group, const File& file, double width);
// Anchored at its middle.
Object addSquareImage(Group group, const File& file, Point center, double side);
// Turns the object about its middle for ever.
Tween turnEndlessly(Object object, double degrees, double time);

struct RoundIcon {
    Object disc;
    Object image;
};

RoundIcon addRoundIcon(Group group, const File& file, Point center, double side, double discOpacity);

// Panes and buttons

// Covers the screen and swallows every touch.
Object addTouchShield(Group group, Color color);
// The deep blue touch shield behind the get-more screen and the chooser.
Object addMenuBackdrop(Group group, Rect area);

double paneStrokeWidth();
// A rounded rectangle with a white outline.
Object addPane(Group group, Rect area, Color fill = Palette::color0a);

struct TextButton {
    Object pane;  // takes the touches
    Text label;

    // The label turns dark or white, whichever can be read on that fill.
    void paint(Color fill) const;
};

// Puts a pane of that width behind a text, reaching `padding` above and below it.
TextButton addPaneBehind(Text label, double width, double padding, Color fill = Palette::color0a);
// A one-shot button that looks pressed while it is held.
void onTap(const TextButton& button, Action action);

// The heading of the first screens: the game's title with its mark, and the subtitle.

enum class TitleMark { registered, trademark };

struct GameHeading {
    Text title;
    Text subtitle;
};

GameHeading addGameHeading(Group group, TitleMark mark = TitleMark::registered);

}  // namespace game
