/*
 * These builders put texts, pictures, panes and buttons into a group that the caller passes in,
 * and take most of their sizes and colours from V, so V must be filled in before they run. The
 * larger ones are made from the smaller: a menu backdrop is a resized touch shield, a round icon
 * is a disc with a square image over it, and a text button is a pane laid behind a label that
 * already exists. Positions are often worked out from objects made earlier, so the order of
 * creation matters, as in the heading, where the mark and the subtitle are placed from the
 * finished title.
 */
#include "game/frame/widgets.h"

#include <cmath>

namespace game {
namespace {

// Everything is a share of the title's font size: at size 50 the radius is 10 and the centre lies
// 14 right of the title and 12 below its top, which leaves a gap of 4.
void addRegisteredMark(Group group, Text title) {
    const double radius = 0.2 * title.fontSize();
    const Point center{title.right() + 1.4 * radius, title.top() + 1.2 * radius};
    const Object disc = newCircle(group, center, radius);
    disc.setFill(black);
    disc.setStroke(yellow, 0.18 * radius);
    newText(group, "R", textStyle(bodyFont, 1.4 * radius, yellow)).setCenter(center);
}

}  // namespace

TextStyle textStyle(Font font, double size, Color color) { return {V.fonts[font], size, color}; }

TextStyle wrapped(TextStyle style, double width, Align align) {
    style.width = width;
    style.align = align;
    return style;
}

Text addCenteredText(Group group, const std::string& text, TextStyle style, double top) {
    if (style.width == 0) style.align = Align::center;
    const Text object = newText(group, text, style, {0, top});
    object.setCenterX(V.MW);
    return object;
}

void shrinkToWidth(Text text, double width) {
    // The test itself sets the font size, so the text already has the last size tried and the
    // returned number is not needed.
    shrinkUntil(text.fontSize(), [&](double size) {
        text.setFontSize(size);
        return text.width() <= width;
    });
}

double shrinkUntil(double size, const std::function<bool(double size)>& fits, double factor) {
    constexpr int mostTries = 100;
    // The first try is the given size, so what fits is left unchanged. From 20 the default factor
    // goes on to 19 and 18.05. The factor must be below 1, and after 100 tries the last size is
    // returned even if it does not fit.
    for (int tries = 1; !fits(size) && tries < mostTries; ++tries) size *= factor;
    return size;
}

void setTextOnPlate(Text label, Object plate, const std::string& text) {
    label.setText(text);
    const Rect area = label.frame().grown(0.25 * label.fontSize(), 0);
    plate.setPosition({area.x, area.y});
    plate.setSize(area.width, area.height);
}

Object addImageOfWidth(Group group, const File& file, double width) {
    // If no size can be had, the picture is taken to be twice as wide as tall, so a width of 300
    // gives a height of 150.
    const Size pixels = imageSize(file).value_or(Size{2, 1});
    return newImage(group, file, {0, 0, width, width * pixels.height / pixels.width});
}

Object addSquareImage(Group group, const File& file, Point center, double side) {
    const Object image = newImage(group, file, Rect::around(center, side, side));
    image.setAnchor(middle);
    return image;
}

Tween turnEndlessly(Object object, double degrees, double time) {
    object.setAnchor(middle);
    return tween(object, {.time = time, .iterations = forever, .rotation = object.rotation() + degrees});
}

RoundIcon addRoundIcon(Group group, const File& file, Point center, double side, double discOpacity) {
    const Object disc = newCircle(group, center, side / 2);
    disc.setFill(black.withAlpha(discOpacity));
    return {disc, addSquareImage(group, file, center, side)};
}

Object addTouchShield(Group group, Color color) {
    const Object shield = newRect(group, wholeScreen());
    shield.setFill(color);
    shield.onTouch([](const Touch&) { return true; });
    return shield;
}

Object addMenuBackdrop(Group group, Rect area) {
    const Object backdrop = addTouchShield(group, white);
    backdrop.setPosition({area.x, area.y});
    backdrop.setSize(area.width, area.height);
    backdrop.setGradient({22 / 255.0, 0, 117 / 255.0}, {11 / 255.0, 0, 83 / 255.0});
    return backdrop;
}

double paneStrokeWidth() { return std::floor(0.005 * V.H) + 1; }

Object addPane(Group group, Rect area, Color fill) {
    // The corner radius may not exceed half the height: with V.H at 1000 it is 20, but a pane 30
    // high gets 15 and fully round ends.
    const Object pane = newRoundedRect(group, area, std::min(0.02 * V.H, area.height / 2));
    pane.setFill(fill);
    pane.setStroke(V.strokeColor2a, paneStrokeWidth());
    return pane;
}

void TextButton::paint(Color fill) const {
    // Green counts most and blue least: full red and green without blue give 0.9 and the dark
    // label, pure blue gives 0.1 and a white one.
    const double brightness = 0.3 * fill.red + 0.6 * fill.green + 0.1 * fill.blue;
    pane.setFill(fill);
    label.setFill(brightness > 0.55 ? V.color4a : white);
}

TextButton addPaneBehind(Text label, double width, double padding, Color fill) {
    const Rect area = Rect::around(label.center(), width, label.height() + 2 * padding);
    const TextButton button{addPane(label.parent(), area), label};
    button.paint(fill);
    // The pane was made after the label and would cover it.
    label.toFront();
    return button;
}

void onTap(const TextButton& button, Action action) {
    // The resting colour is read once, here, so a button must have its final fill before this
    // call; a later repaint is undone by the next touch.
    const Color normal = button.pane.fill();
    fw_buttonTouch(button.pane, [button, normal, action = std::move(action)](const Touch& touch) {
        const bool isHeld = touch.phase == TouchPhase::began;
        button.paint(isHeld ? V.color3a : normal);
        button.pane.setStrokeColor(isHeld ? V.strokeColor1a : V.strokeColor2a);
        if (touch.phase == TouchPhase::ended) action();
    });
}

GameHeading addGameHeading(Group group, TitleMark mark) {
    const double top = std::max((G.hasNotch() ? 0.05 : 0.01) * V.H, V.notchAddY);
    const Text title =
        addCenteredText(group, V.gameTitle, textStyle(titleFont, V.gameTitleFontSize, yellow), top);
    if (mark == TitleMark::registered) {
        addRegisteredMark(group, title);
    } else {
        newText(group, "TM", textStyle(bodyFont, 0.3 * V.gameTitleFontSize, yellow),
                {title.right() + 0.005 * V.W, top});
    }
    const TextStyle subtitleStyle = textStyle(titleFont, V.gameSubtitleFontSize, yellow);
    return {title, addCenteredText(group, V.gameSubtitle, subtitleStyle, title.bottom())};
}

}  // namespace game
