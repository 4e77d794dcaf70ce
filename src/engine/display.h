// The scene: a tree of groups, shapes, images and texts, drawn back to front.
//
// Every type here is a handle: a small value that is copied freely. `if (object)` asks whether it still
// exists. On one that does not, a setter does nothing and a getter gives zero, and an object made in a group
// that has gone is itself gone from the start. Any of these calls is safe inside any listener.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/input.h"

namespace engine {

class Group;

// The point of an object that x and y place, and about which it turns and scales, as fractions of its size.
// Groups, lines and polygons have no anchor: x and y place their origin.
inline constexpr Point topLeft{0, 0};
inline constexpr Point middle{0.5, 0.5};

class Object {
public:
    Object() = default;
    explicit Object(Handle handle) : handle_(handle) {}

    explicit operator bool() const;
    bool operator==(const Object&) const = default;
    Handle handle() const { return handle_; }

    // Takes the object away, with its children and with the tweens and timers that are tied to them.
    void remove() const;

    Group parent() const;
    void toFront() const;
    void toBack() const;

    double x() const;
    double y() const;
    void setX(double x) const;
    void setY(double y) const;
    void setPosition(Point position) const;
    void moveBy(double dx, double dy) const;

    // Before scale and rotation. A group is as large as its children together; texts and groups cannot be
    // given a size.
    double width() const;
    double height() const;
    void setSize(double width, double height) const;

    // Leaves the object where it is on the screen, so x and y change.
    void setAnchor(Point anchor) const;

    // For layout: the object's rectangle within its group, scaled but not turned, whatever its anchor.
    Rect frame() const;
    double left() const { return frame().x; }
    double top() const { return frame().y; }
    double right() const { return frame().right(); }
    double bottom() const { return frame().bottom(); }
    Point center() const { return frame().center(); }
    void setLeft(double value) const { moveBy(value - left(), 0); }
    void setTop(double value) const { moveBy(0, value - top()); }
    void setRight(double value) const { moveBy(value - right(), 0); }
    void setBottom(double value) const { moveBy(0, value - bottom()); }
    void setCenterX(double value) const { moveBy(value - center().x, 0); }
    void setCenterY(double value) const { moveBy(0, value - center().y); }
    void setCenter(Point value) const { moveBy(value.x - center().x, value.y - center().y); }

    // The upright rectangle that the object covers on the screen.
    Rect screenBounds() const;

    double rotation() const;
    void setRotation(double degrees) const;
    double scale() const;
    void setScale(double factor) const;
    double alpha() const;
    void setAlpha(double alpha) const;

    // The inside of a shape, the colour of a line or a text, the tint of an image. White at first.
    Color fill() const;
    void setFill(Color color) const;
    void setGradient(Color top, Color bottom) const;  // rectangles and polygons
    // The outline of a shape, centred on its edge.
    void setStroke(Color color, double width) const;
    void setStrokeColor(Color color) const;
    double strokeWidth() const;

    // Each object has one listener of each kind; a new one replaces the old. Keys go to every key listener.
    void onTouch(TouchListener listener) const;
    void onKey(KeyListener listener) const;

    // Sends the rest of the current touch to this object alone. The focus ends with the touch.
    void takeTouchFocus() const;

    // For the object's own listener to heed; the engine only keeps it. True at first.
    bool isEnabled() const;
    void setEnabled(bool enabled) const;

private:
    Handle handle_;
};

class Group : public Object {
public:
    using Object::Object;

    // Moves an object here, in front of the other children. It keeps its x and y.
    void insert(Object child) const;
    std::vector<Object> children() const;
};

class Text : public Object {
public:
    using Object::Object;

    std::string text() const;
    void setText(const std::string& text) const;
    double fontSize() const;
    void setFontSize(double size) const;
};

// Drags and flicks its content up and down behind a window. It has no background.
class ScrollView : public Object {
public:
    using Object::Object;

    Group content() const;  // its origin is the view's top left corner until it is scrolled
    void setLocked(bool locked) const;
};

// One line of typing, with a cursor, the editing keys and paste. A touch gives it the keyboard.
class TextField : public Object {
public:
    using Object::Object;

    std::string text() const;
    void setText(const std::string& text) const;
    void takeKeyboard() const;
};

void dismissKeyboard();

// The object that holds the focus of the current touch, if any.
Object touchFocus();

// The root of the scene, as large as screenSize().
Group stage();
Size screenSize();

Group newGroup(Group parent = stage());

// A group at the window's top left corner that shows, and lets touches reach, only what lies in the window.
Group newContainer(Group parent, Rect window);
ScrollView newScrollView(Group parent, Rect window);
TextField newTextField(Group parent, Rect area);

// Anchored at the top left.
Object newRect(Group parent, Rect area);
Object newRoundedRect(Group parent, Rect area, double cornerRadius);
// Anchored at the middle; its width and height are the diameter.
Object newCircle(Group parent, Point center, double radius);
// Its origin is `from`. A tween can move its far end.
Object newLine(Group parent, Point from, Point to, double thickness);
// The corners are relative to the origin, and need not be convex.
Object newPolygon(Group parent, Point origin, const std::vector<Point>& corners);

// Anchored at the top left. A missing or broken picture is named once on standard error and gives an object
// that draws nothing but is laid out and touched like any other.
Object newImage(Group parent, const File& file, Rect area);
// In pixels; nothing when the file is not a picture.
std::optional<Size> imageSize(const File& file);

enum class Align { left, center, right };

struct TextStyle {
    std::string font;  // a resource file; the engine's own interface font when empty
    double size = 16;  // the height of the font's em
    Color color = white;
    double width = 0;  // when above 0, the text wraps at this width and is exactly this wide
    Align align = Align::left;
};

// UTF-8, with "\n" for a line break; leading blanks are kept. Anchored at the top left.
Text newText(Group parent, const std::string& text, const TextStyle& style, Point position = {});
Size measureText(const std::string& text, const TextStyle& style);

// Saves what the group holds between its origin and `size`, on or off the screen, one pixel to the unit.
// Quality runs from 0 to 1.
[[nodiscard]] bool saveAsJpeg(Group group, Size size, const File& file, double quality);

}  // namespace engine
