/*
 * Builds an alert from a dimming sheet over the whole screen and a card laid out in its own units,
 * which is scaled and centred last. The heights dictate the order: the buttons come first because
 * they limit the room for the message, then the message is measured, the buttons move below it,
 * and the paper goes behind everything once the total is known. A press only reports the button's
 * number; taking the view down is left to the caller.
 */
#include "engine/widgets/alert_view.h"

#include <algorithm>

namespace engine {
namespace {

// The card is laid out at this width, and then scaled to suit the screen.
constexpr double cardWidth = 320;
constexpr double margin = 20;
constexpr double innerWidth = cardWidth - 2 * margin;
constexpr double gap = 10;
constexpr double buttonHeight = 44;
constexpr double buttonFontSize = 16;
constexpr double tallestPicture = 220;

constexpr Color paper{0.98, 0.98, 0.99};
constexpr Color titleInk{0.08, 0.08, 0.11};
constexpr Color bodyInk{0.25, 0.26, 0.31};
constexpr Color buttonFace{0.89, 0.92, 0.98};
constexpr Color pressedFace{0.75, 0.83, 0.97};
constexpr Color buttonInk{0.02, 0.33, 0.8};

// Returns the height of what it added.
double addMessage(Group group, const Alert& alert) {
    // Each item adds its height and a gap, the last one too; an empty text, or a picture whose
    // size is unknown, adds neither.
    double y = 0;
    const auto addText = [&](const std::string& text, double size, Color color) {
        if (text.empty()) return;
        const TextStyle style{.size = size, .color = color, .width = innerWidth, .align = Align::center};
        y += newText(group, text, style, {0, y}).height() + gap;
    };
    addText(alert.title, 20, titleInk);
    if (const auto size = alert.picture ? imageSize(*alert.picture) : std::nullopt) {
        // The tighter limit wins: a picture of 560 by 880 gets min(0.5, 0.25), so it becomes 140
        // by 220 and starts at x = 70. Small pictures are enlarged in the same way.
        const double factor = std::min(innerWidth / size->width, tallestPicture / size->height);
        const double width = size->width * factor;
        y += newImage(group, *alert.picture, {(innerWidth - width) / 2, y, width, size->height * factor})
                 .height() +
             gap;
    }
    addText(alert.text, 15, bodyInk);
    return y;
}

void addButton(Group group, Rect area, const std::string& label, std::function<void()> onPress) {
    const Object face = newRoundedRect(group, area, 11);
    face.setFill(buttonFace);
    const Text text = newText(group, label, {.size = buttonFontSize, .color = buttonInk});
    const double room = area.width - 2 * gap;
    // Shrinks the label in proportion: in a room of 260, a text 325 wide goes from size 16 to
    // 12.8.
    if (text.width() > room) text.setFontSize(buttonFontSize * room / text.width());
    text.setCenter(area.center());

    face.onTouch([face, onPress = std::move(onPress)](const Touch& touch) {
        // With the focus, the button goes on hearing the finger after it has slid off, and can
        // drop the pressed colour.
        if (touch.phase == TouchPhase::began) face.takeTouchFocus();
        const bool held = touchFocus() == face && face.screenBounds().contains(touch.position);
        const bool down = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
        face.setFill(held && down ? pressedFace : buttonFace);
        // A press counts on release inside the face. It comes after the colour change, since the
        // answer may take down the view that holds this button.
        if (held && touch.phase == TouchPhase::ended) onPress();
        return true;
    });
}

// Two short labels sit side by side; any others are stacked.
Group addButtons(Group card, const std::vector<std::string>& labels, const AlertListener& onPress) {
    constexpr double halfWidth = (innerWidth - gap) / 2;
    const bool sideBySide =
        labels.size() == 2 && std::ranges::all_of(labels, [](const std::string& label) {
            // The half is (280 - 10) / 2 = 135 wide, so a label may take up to 115.
            return measureText(label, {.size = buttonFontSize}).width <= halfWidth - 2 * gap;
        });
    const Group buttons = newGroup(card);
    for (int i = 0; i < std::ssize(labels); ++i) {
        const Rect area = sideBySide ? Rect{i * (halfWidth + gap), 0, halfWidth, buttonHeight}
                                     : Rect{0, i * (buttonHeight + gap), innerWidth, buttonHeight};
        // Listeners get button numbers that count from 1.
        addButton(buttons, area, labels[i], [onPress, i] { onPress(i + 1); });
    }
    return buttons;
}

void addPaper(Group card, double height) {
    constexpr double radius = 20;
    const Rect area{0, 0, cardWidth, height};
    const Object sheet = newRoundedRect(card, area, radius);
    sheet.setFill(paper);
    sheet.toBack();
    // Six sheets of faint black, each larger than the last, overlap most near the card, so the
    // shadow fades outwards. Each goes to the back after the paper did, and so lies behind it.
    for (int spread = 2; spread <= 12; spread += 2) {
        const Object shadow = newRoundedRect(card, area.grown(spread, spread), radius + spread);
        shadow.moveBy(0, 4);
        shadow.setFill(black.withAlpha(0.04));
        shadow.toBack();
    }
}

}  // namespace

Group newAlertView(Group parent, const Alert& alert, const AlertListener& onPress) {
    const Size screen = screenSize();
    // A screen of 400 by 680 gives min(1.075, 1) = 1, so there the height decides.
    const double scale = std::min(0.86 * screen.width / cardWidth, screen.height / 680);
    const Group view = newGroup(parent);
    newRect(view, {0, 0, screen.width, screen.height}).setFill(black.withAlpha(0.5));

    const Group card = newGroup(view);
    const Group buttons = addButtons(card, alert.buttons, onPress);
    // Starts without height, because the content must exist before it can be filled and measured.
    const ScrollView message = newScrollView(card, {margin, margin, innerWidth, 0});
    // In card units: at scale 1 on a screen 680 high, with one row of buttons, 612 - 44 - 40 - 10
    // leaves 518. A longer message scrolls.
    const double room = 0.9 * screen.height / scale - buttons.height() - 2 * margin - gap;
    message.setSize(innerWidth, std::min(addMessage(message.content(), alert), room));
    buttons.setPosition({margin, message.bottom() + gap});

    const double height = buttons.bottom() + margin;
    addPaper(card, height);
    card.setScale(scale);
    card.setPosition({(screen.width - cardWidth * scale) / 2, (screen.height - height * scale) / 2});
    return view;
}

}  // namespace engine
