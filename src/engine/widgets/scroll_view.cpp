/*
 * Lets a finger drag a container's content up and down, and lets it glide on after a flick. The
 * widget takes the touch focus on began, measures the speed while it follows the moves, and on
 * ended turns that speed into a tween. Both dragged and flicked positions pass through
 * withinContent(). The Scroller lives in its view's node, where each ScrollView call looks it up
 * again.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/display.h"
#include "engine/tween.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

constexpr double glideTime = 900;
constexpr double restBeforeRelease = 100;  // a finger that has rested this long does not flick

class Scroller : public Widget {
public:
    explicit Scroller(Group view) : view_(view), content_(newGroup(view)) {}

    Group content() const { return content_; }
    void setLocked(bool locked) { locked_ = locked; }

    void onTouch(const Touch& touch) override {
        if (locked_) return;
        if (touch.phase == TouchPhase::began) {
            glide_.cancel();
            view_.takeTouchFocus();
            speed_ = 0;
            last_ = touch;
        } else if (touchFocus() == view_) {
            if (touch.phase == TouchPhase::moved) follow(touch);
            if (touch.phase == TouchPhase::ended && touch.time - last_.time < restBeforeRelease) flick();
        }
    }

private:
    double withinContent(double offset) const {
        // Measured from the content's own top, so the present offset does not matter. A window of
        // 300 over a content of 500 allows -200 to 0; a shorter content stays at 0.
        const double contentBottom = content_.bottom() - content_.y();
        return std::clamp(offset, std::min(0.0, view_.height() - contentBottom), 0.0);
    }

    void follow(const Touch& touch) {
        const double distance = touch.position.y - last_.position.y;
        content_.setY(withinContent(content_.y() + distance));
        // The moves of one frame all carry that frame's time.
        const double elapsed = touch.time - last_.time;
        // A further move at the same time has no elapsed time to divide by, so its distance is
        // added as if covered in one frame interval.
        speed_ = elapsed > 0 ? distance / elapsed : speed_ + distance / frameInterval;
        last_ = touch;
    }

    // A cubic ease-out sets off at three times its mean speed, which is to be the finger's.
    void flick() {
        const double target = withinContent(content_.y() + speed_ * glideTime / 3);
        if (target == content_.y()) return;
        // Where the end of the content cuts the glide short, the time shrinks too, which keeps the
        // starting speed: at speed 1 the full way is 300 in 900 ms, and 120 takes 360 ms.
        const double time = std::abs(3 * (target - content_.y()) / speed_);
        glide_ =
            tween(content_, {.time = std::min(time, glideTime), .easing = Easing::outCubic, .y = target});
    }

    Group view_;
    Group content_;
    bool locked_ = false;
    Touch last_;
    double speed_ = 0;
    Tween glide_;
};

Scroller* scrollerOf(const ScrollView& view) {
    const Node* node = nodeOf(view);
    return node ? dynamic_cast<Scroller*>(node->widget.get()) : nullptr;
}

}  // namespace

ScrollView newScrollView(Group parent, Rect window) {
    const Group view = newContainer(parent, window);
    if (Node* node = nodeOf(view)) node->widget = std::make_shared<Scroller>(view);
    return ScrollView(view.handle());
}

Group ScrollView::content() const {
    const Scroller* scroller = scrollerOf(*this);
    return scroller ? scroller->content() : Group();
}

void ScrollView::setLocked(bool locked) const {
    if (Scroller* scroller = scrollerOf(*this)) scroller->setLocked(locked);
}

}  // namespace engine
