/*
 * Edits one line of text in a bordered container. Keys, typing and touches change the characters
 * and the cursor's position, and refresh() then brings the label, the scrolling, the border and
 * the blinking into line with them and with the engine's keyboard owner. The position counts
 * characters, not bytes, and runs from 0 to the length of the text; UTF-8 is used only on the way
 * in and out. The keyboard changes hands in giveKeyboardTo(), which refreshes both the old and the
 * new field.
 */
#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/display.h"
#include "engine/text/utf8.h"
#include "engine/timer.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

constexpr Color ink{0.11, 0.11, 0.13};
constexpr Color idleBorder{0.72, 0.73, 0.77};
constexpr Color accent{0.04, 0.45, 0.96};
constexpr double borderWidth = 2;
constexpr double cursorWidth = 2;
constexpr double blinkInterval = 530;
constexpr std::size_t longestText = 1000;  // characters; a paste can be of any size

// Drops control characters, line breaks and tabs among them, so a paste of several lines runs
// together into one.
std::u32string oneLine(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return characters;
}

class Editor : public Widget {
public:
    Editor(Group field, Size size)
        : field_(field.handle()), style_{.size = 0.48 * size.height, .color = ink} {
        const Rect inside = Rect{0, 0, size.width, size.height}.grown(-borderWidth / 2, -borderWidth / 2);
        border_ = newRoundedRect(field, inside, 0.2 * size.height);
        const double padding = 0.25 * size.height;
        window_ = newContainer(field, {padding, 0, size.width - 2 * padding, size.height});
        label_ = newText(window_, "", style_);
        label_.setCenterY(size.height / 2);
        cursor_ = newRect(window_, {0, 0.2 * size.height, cursorWidth, 0.6 * size.height});
        cursor_.setFill(accent);
        refresh();
    }

    std::string text() const { return encodeUtf8(characters_); }

    void setText(const std::string& text) {
        characters_.clear();
        position_ = 0;
        // Goes the way of typed text, for the same filter and limit; the old text is cleared first
        // so that it does not use up the limit.
        onTyping(text);
    }

    void onTouch(const Touch& touch) override {
        if (touch.phase != TouchPhase::began) return;
        // Counted from the label's left edge, which takes in how far the text is scrolled. It must
        // be set before takeKeyboard(), whose refresh draws the cursor there.
        position_ = positionNearest(touch.position.x - label_.screenBounds().x);
        field_.takeKeyboard();
        field_.takeTouchFocus();
    }

    void onKey(const std::string& name) override {
        if (name == "left" && position_ > 0) --position_;
        if (name == "right" && position_ < characters_.size()) ++position_;
        if (name == "home") position_ = 0;
        if (name == "end") position_ = characters_.size();
        if (name == "backspace" && position_ > 0) characters_.erase(--position_, 1);
        // With the cursor at the end this erases nothing, as the position may equal the length.
        if (name == "delete") characters_.erase(position_, 1);
        refresh();
    }

    void onTyping(const std::string& text) override {
        // Text enters only here, so the length stays within the limit and the subtraction cannot
        // wrap. With 990 characters present, a paste of 50 keeps its first 10.
        const std::u32string typed = oneLine(text).substr(0, longestText - characters_.size());
        characters_.insert(position_, typed);
        position_ += typed.size();
        refresh();
    }

    void refresh() {
        label_.setText(text());
        scrollToCursor();

        const bool hasKeyboard = Engine::current().keyboardOwner == field_;
        border_.setStroke(hasKeyboard ? accent : idleBorder, borderWidth);
        cursor_.setAlpha(hasKeyboard ? 1 : 0);
        // Starting the blink anew keeps the cursor visible for a whole interval after each change.
        blink_.cancel();
        if (hasKeyboard) {
            blink_ =
                every(blinkInterval, cursor_, [cursor = cursor_] { cursor.setAlpha(1 - cursor.alpha()); });
        }
    }

private:
    double offsetOf(std::size_t position) const {
        return measureText(encodeUtf8(characters_.substr(0, position)), style_).width;
    }

    std::size_t positionNearest(double offset) const {
        std::size_t position = 0;
        // Steps on while the middle of the next character lies left of the offset: with edges at
        // 0, 10 and 20, an offset of 14 passes 5 but not 15, and gives position 1.
        while (position < characters_.size() && (offsetOf(position) + offsetOf(position + 1)) / 2 < offset) {
            ++position;
        }
        return position;
    }

    void scrollToCursor() {
        const double offset = offsetOf(position_);
        const double room = std::max(0.0, window_.width() - cursorWidth);
        // Moves the label right if it would leave unused room at the end: with room 100, a width
        // of 150 and x = -80, it goes to -50.
        const double withoutGapAtEnd = std::max(label_.x(), std::min(0.0, room - label_.width()));
        // Then moves it only as far as the cursor needs: from -50, a cursor at offset 20 brings
        // the label to -20 and stands at the left edge.
        label_.setX(std::clamp(withoutGapAtEnd, -offset, room - offset));
        cursor_.setX(label_.x() + offset);
    }

    TextField field_;
    TextStyle style_;
    Object border_;
    Group window_;
    Text label_;
    Object cursor_;
    Timer blink_;
    std::u32string characters_;
    std::size_t position_ = 0;
};

Editor* editorOf(const TextField& field) {
    const Node* node = nodeOf(field);
    return node ? dynamic_cast<Editor*>(node->widget.get()) : nullptr;
}

void giveKeyboardTo(TextField field) {
    // The owner changes before the refreshes, since refresh() reads it to decide who shows a
    // cursor.
    const TextField previous = std::exchange(Engine::current().keyboardOwner, field);
    for (const TextField& changed : {previous, field}) {
        if (Editor* editor = editorOf(changed)) editor->refresh();
    }
}

}  // namespace

TextField newTextField(Group parent, Rect area) {
    const Group field = newContainer(parent, area);
    if (Node* node = nodeOf(field))
        node->widget = std::make_shared<Editor>(field, Size{area.width, area.height});
    return TextField(field.handle());
}

std::string TextField::text() const {
    const Editor* editor = editorOf(*this);
    return editor ? editor->text() : "";
}

void TextField::setText(const std::string& text) const {
    if (Editor* editor = editorOf(*this)) editor->setText(text);
}

void TextField::takeKeyboard() const {
    // A field that has gone cannot take the keyboard from the one that has it.
    if (editorOf(*this)) giveKeyboardTo(*this);
}

void dismissKeyboard() { giveKeyboardTo({}); }

}  // namespace engine
