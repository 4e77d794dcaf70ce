// Three columns of months, days and years, which the player drags or flicks behind a window until the date
// stands in the band across its middle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "game/rules/age.h"

namespace game {

class DatePicker : public std::enable_shared_from_this<DatePicker> {
public:
    // It starts at today, and lives at least as long as the screen.
    static std::shared_ptr<DatePicker> add(engine::Group screen, double top, Date today);

    double bottom() const { return window_.bottom(); }
    // What stands in the band now, even while a column moves.
    Date date() const;

private:
    struct Column {
        engine::Group group;  // its y is the column's offset in the window
        std::vector<engine::Text> rows;
    };

    void addWindow(engine::Group screen, double top);
    void addColumns(engine::Group screen, Date today);
    Column newColumn(engine::Group parent, double x, const std::vector<std::string>& labels, int chosenRow);

    double offsetOfRow(int row) const;
    double lowestOffset(const Column& column) const;
    double highestOffset() const { return offsetOfRow(1); }
    int rowInBand(const Column& column) const;
    void paintRowInBand(const Column& column, engine::Color color) const;

    Column& columnAt(double x);
    void T_scroll(const engine::Touch& touch);
    void L_doScroll(const engine::Touch& touch);
    void grab(Column& column);
    void drag(const engine::Touch& touch);
    void flick(const Column& column);
    void settle(const Column& column);

    engine::TextStyle style_;
    double rowHeight_ = 0;
    engine::Rect window_;
    engine::Object touchCatcher_;
    int firstYear_ = 0;
    Column months_, days_, years_;

    // A column stays the current one until it has settled, and the others wait for that.
    Column* currentColumn_ = nullptr;
    std::optional<engine::Touch> lastMove_, previousMove_;
};

}  // namespace game
