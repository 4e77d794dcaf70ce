/*
 * Each column is a group of text rows, and its y offset alone decides which row stands in the
 * fixed band; the date is worked out from the three offsets whenever it is asked for. One
 * transparent rectangle takes the touches and passes them to T_scroll, which grabs the column
 * under the finger and hands on to L_doScroll. Moves drag the column, and lifting after a move
 * flicks it, lets it settle on a whole row and then frees it, so only one column is handled at a
 * time. The touch handler and the running tweens share ownership of the picker, which keeps it
 * alive after its creator lets go.
 */
#include "game/menus/date_picker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/frame/widgets.h"

namespace game {
namespace {

constexpr int visibleRows = 9;
// Rows count from 1, so the fifth of nine is the middle one, with four above and four below.
constexpr int bandRow = 5;
constexpr int yearCount = 122;
constexpr double longestFlick = 1200;

TextStyle rowStyle() {
    const double size = shrinkUntil(3 * V.mainFontSize, [](double tried) {
        // The sample stands for the widest row of all three columns with the gaps between them.
        // Rounding down afterwards can only make it smaller, so it still fits.
        const Size sample = measureText("September       28      2088", textStyle(bodyFont, tried));
        return sample.width < 0.7 * V.W && visibleRows * sample.height < 0.55 * V.H;
    });
    return textStyle(bodyFont, std::floor(size));
}

std::vector<std::string> numberLabels(int first, int last) {
    std::vector<std::string> labels;
    for (int number = first; number <= last; ++number) labels.push_back(fmt::format("{:2}", number));
    return labels;
}

bool isLifted(const Touch& touch) {
    return touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;
}

}  // namespace

std::shared_ptr<DatePicker> DatePicker::add(Group screen, double top, Date today) {
    const auto picker = std::make_shared<DatePicker>();
    // Each step needs the one before: the style gives the row height, the row height gives the
    // window, and the columns are placed within the window.
    picker->style_ = rowStyle();
    picker->rowHeight_ = std::floor(measureText("September", picker->style_).height);
    picker->addWindow(screen, top);
    picker->addColumns(screen, today);

    // Made last, so that it lies over the columns and gets their touches. It ends at the window's
    // bottom, which leaves the space below to other buttons.
    picker->touchCatcher_ = newRect(screen, {0, 0, V.W, picker->bottom()});
    picker->touchCatcher_.setFill(transparent);
    picker->touchCatcher_.onTouch([picker](const Touch& touch) {
        picker->T_scroll(touch);
        return true;
    });
    return picker;
}

Date DatePicker::date() const {
    // Row 1 is the first year, hence the minus one: with 1909 as first year, row 122 is 2030.
    return {firstYear_ + rowInBand(years_) - 1, rowInBand(months_), rowInBand(days_)};
}

void DatePicker::addWindow(Group screen, double top) {
    window_ = {0.1 * V.W, top, 0.8 * V.W, visibleRows * rowHeight_ - 0.003 * V.H};
    addPane(screen, window_, V.color_darkBlue).setAlpha(0.75);
    for (const int rowsAbove : {bandRow - 1, bandRow}) {
        const double y = top + rowsAbove * rowHeight_;
        newLine(screen, {0, y}, {V.W, y}, 1).setAlpha(0.75);
    }
}

void DatePicker::addColumns(Group screen, Date today) {
    const auto widthOf = [this](const char* text) { return measureText(text, style_).width; };
    // The columns live inside the window's container, so their x is counted from the window's left
    // edge; columnAt adds that edge back to compare with touches.
    const double monthsX = 0.17 * V.W - window_.x;
    const double daysX = monthsX + widthOf("September") + widthOf("   ");
    const double yearsX = daysX + widthOf("30") + widthOf("   ");

    const Group inWindow = newContainer(screen, window_);
    firstYear_ = today.year - yearCount + 1;
    months_ = newColumn(inWindow, monthsX, V.monthNames.items(), today.month);
    days_ = newColumn(inWindow, daysX, numberLabels(1, 31), today.day);
    years_ = newColumn(inWindow, yearsX, numberLabels(firstYear_, today.year), yearCount);
}

DatePicker::Column DatePicker::newColumn(Group parent, double x, const std::vector<std::string>& labels,
                                         int chosenRow) {
    Column column{newGroup(parent), {}};
    double y = 0;
    for (const std::string& label : labels) {
        column.rows.push_back(newText(column.group, label, style_, {0, y}));
        y += rowHeight_;
    }
    // The position must be set before painting, which finds the row to colour from the offset.
    column.group.setPosition({x, offsetOfRow(chosenRow)});
    paintRowInBand(column, yellow);
    return column;
}

// With rows 40 high, row 5 needs no shift, row 1 sits at 160 and row 12 at -280. Later rows have
// lower offsets, so the last row gives the lowest and the first row the highest.
double DatePicker::offsetOfRow(int row) const { return (bandRow - row) * rowHeight_; }

double DatePicker::lowestOffset(const Column& column) const {
    return offsetOfRow(static_cast<int>(column.rows.size()));
}

int DatePicker::rowInBand(const Column& column) const {
    // Adding 0.4 before rounding down picks the nearest row, with the border at 0.6 of a row: with
    // rows 40 high, an offset of 70 gives row 3 and an offset of 60 gives row 4. The clamp keeps
    // the result usable as an index.
    const int row = bandRow - static_cast<int>(std::floor(column.group.y() / rowHeight_ + 0.4));
    return std::clamp(row, 1, static_cast<int>(column.rows.size()));
}

void DatePicker::paintRowInBand(const Column& column, Color color) const {
    for (const Text& row : column.rows) row.setFill(white);
    column.rows[rowInBand(column) - 1].setFill(color);
}

DatePicker::Column& DatePicker::columnAt(double x) {
    // The borders are the left edges of the days and the years, so a touch outside the window
    // still counts for the first or the last column.
    if (x < window_.x + days_.group.x()) return months_;
    return x < window_.x + years_.group.x() ? days_ : years_;
}

void DatePicker::T_scroll(const Touch& touch) {
    const bool holdsColumn = currentColumn_ != nullptr && touchFocus() == touchCatcher_;
    if (!holdsColumn) {
        Column& touched = columnAt(touch.position.x);
        // While one column is still moving, touches on the others are ignored, but the moving one
        // can be caught again.
        if (isLifted(touch) || (currentColumn_ != nullptr && currentColumn_ != &touched)) return;
        grab(touched);
    }
    L_doScroll(touch);
}

void DatePicker::L_doScroll(const Touch& touch) {
    if (touch.phase == TouchPhase::moved) {
        drag(touch);
    } else if (isLifted(touch) && lastMove_) {
        flick(*currentColumn_);
    } else if (isLifted(touch)) {
        // A tap without a move frees the column at once. A coasting column runs on, since only the
        // first move of a drag stops it.
        currentColumn_ = nullptr;
    }
}

// With the focus, a finger that strays from its column still ends the drag when it lifts.
void DatePicker::grab(Column& column) {
    currentColumn_ = &column;
    touchCatcher_.takeTouchFocus();
    lastMove_.reset();
    previousMove_.reset();
}

void DatePicker::drag(const Touch& touch) {
    const Column& column = *currentColumn_;
    if (lastMove_) {
        const double offset = column.group.y() + touch.position.y - lastMove_->position.y;
        // A step that would reach or pass an end is dropped, not shortened. The first move of a
        // drag shifts nothing and only serves as the starting point for the next.
        if (offset > lowestOffset(column) && offset < highestOffset()) column.group.setY(offset);
    } else {
        cancelTweens(column.group);
        paintRowInBand(column, white);
    }
    previousMove_ = std::exchange(lastMove_, touch);
}

// The column coasts on at the speed of the last move, as far as its ends allow.
void DatePicker::flick(const Column& column) {
    const Touch previous = previousMove_.value_or(*lastMove_);
    const double distance = 0.2 * (lastMove_->position.y - previous.position.y);
    const double interval = lastMove_->time - previous.time;
    // A single move is compared with itself and gives zero for both values. Leaving here keeps
    // zero out of the two divisions below.
    if (distance == 0 || interval <= 0) {
        settle(column);
        return;
    }
    const double offset = column.group.y();
    // A last move of 20 in a time of 15 gives a distance of 4, a coast of 800 and a tween time of
    // 600. If an end cuts the coast short, the time shrinks with it.
    const double target =
        std::clamp(offset + 3000 / interval * distance, lowestOffset(column), highestOffset());
    const double duration = std::clamp((target - offset) / distance, 1.0, longestFlick);
    tween(column.group,
          {.time = 3 * duration,
           .easing = Easing::outCubic,
           .y = target,
           .onComplete = [self = shared_from_this(), moving = &column] { self->settle(*moving); }});
}

void DatePicker::settle(const Column& column) {
    const auto release = [self = shared_from_this(), settled = &column] {
        self->paintRowInBand(*settled, yellow);
        // A tap may have freed this column early and another may have been grabbed since, so only
        // its own hold is released.
        if (self->currentColumn_ == settled) self->currentColumn_ = nullptr;
    };
    tween(column.group, {.time = 100, .y = offsetOfRow(rowInBand(column)), .onComplete = release});
}

}  // namespace game
