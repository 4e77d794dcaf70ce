#include "game/round/price_badge.h"

#include "game/state/text.h"

namespace game {

Group addPriceBadge(Object control, const std::string& label, Color labelColor) {
    const double radius = 0.2 * control.width();
    const Point center{control.right() - 0.8 * radius, control.bottom() - radius};

    const Group badge = newGroup(control.parent());
    const Object coin = newCircle(badge, center, radius);
    coin.setFill(yellow);
    coin.setStroke(labelColor, 0.08 * radius);

    // A blank in front of the price must not push it off the middle.
    const TextStyle style = textStyle(messageFont, 1.25 * radius, labelColor);
    const Text text = newText(badge, label, style);
    text.setCenterY(center.y);
    text.setRight(center.x + measureText(trimBlanks(label), style).width / 2);
    return badge;
}

}  // namespace game
