/*
 * Sends touches into the scene and checks which listeners hear them, and in what order. A listener
 * adds its name to the events and returns whether it swallows the touch, which ends its way down.
 * Once an object has taken the focus, the rest of the touch goes to that object instead of to what
 * lies under the point.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TouchTest : public EngineTest {
protected:
    Object listening(Object object, const std::string& name, bool swallows = false) {
        object.onTouch([=, this](const Touch&) {
            events.push_back(name);
            return swallows;
        });
        // Handed back so that a test can go on to set alpha, scale or rotation in the same line.
        return object;
    }

    std::vector<std::string> heardAt(Point point) {
        // Earlier names are dropped, so the result holds this one touch.
        events.clear();
        engine->touch(TouchPhase::began, point);
        return events;
    }

    static constexpr Rect everywhere{0, 0, 200, 300};
};

TEST_F(TouchTest, GoesFromTheTopDownThroughGroupsUntilSwallowed) {
    listening(newRect(stage(), everywhere), "hidden");
    listening(newRect(stage(), everywhere), "swallower", true);
    const Group group = newGroup();
    listening(group, "group");
    listening(newRect(group, everywhere), "lower");
    listening(newRect(group, everywhere), "upper");
    // The group hears the touch right after the first of its children that was hit, and once only,
    // although "lower" is hit as well.
    EXPECT_THAT(heardAt({5, 5}), ElementsAre("upper", "group", "lower", "swallower"));
}

TEST_F(TouchTest, ReachesOnlyWhatIsUnderItAndNotAtAlphaZero) {
    listening(newRect(stage(), everywhere), "alpha 0").setAlpha(0);
    listening(newRect(newGroup(), everywhere), "in a group at alpha 0").parent().setAlpha(0);
    listening(newRect(stage(), everywhere), "scale 0").setScale(0);
    listening(newRect(newContainer(stage(), {50, 50, 10, 10}), {-50, -50, 200, 300}), "clipped");
    // The point (5, 5) is in the circle's bounding box but about 64 units from its centre, beyond
    // the radius of 50. The triangle's box contains it too, but not the triangle.
    listening(newCircle(stage(), {50, 50}, 50), "circle");
    listening(newPolygon(stage(), {}, {{100, 0}, {100, 100}, {0, 100}}), "triangle");
    // Turned about (10, 0), it covers x 0 to 10 and y 0 to 100, so it is hit at (5, 5), where it
    // was not before.
    listening(newRect(stage(), {10, 0, 100, 10}), "turned").setRotation(90);
    listening(newRect(stage(), everywhere), "faint").setAlpha(0.01);

    EXPECT_THAT(heardAt({5, 5}), ElementsAre("faint", "turned"));
    EXPECT_THAT(heardAt({55, 55}), ElementsAre("faint", "triangle", "circle", "clipped"));
}

TEST_F(TouchTest, AListenerMayRemoveItselfAndWhatLiesBelow) {
    const Group group = newGroup();
    listening(newRect(group, everywhere), "removed");
    // The listener removes its own object and then still uses what it captured, so it must outlive
    // the removal while it runs. The sibling below goes with the group and hears nothing.
    newRect(group, everywhere).onTouch([group, note = noting("remover")](const Touch&) {
        group.remove();
        note();
        return false;
    });
    EXPECT_THAT(heardAt({5, 5}), ElementsAre("remover"));
}

TEST_F(TouchTest, TheFocusKeepsATouchUntilItEndsOrIsCancelled) {
    std::vector<TouchPhase> phases;
    const Object button = newRect(stage(), {0, 0, 10, 10});
    button.onTouch([&](const Touch& touch) {
        button.takeTouchFocus();
        phases.push_back(touch.phase);
        return true;
    });
    listening(newRect(stage(), {50, 50, 10, 10}), "other");

    engine->touch(TouchPhase::began, {5, 5});
    // Ends over "other", but the button has the focus and gets it. The button asks for the focus
    // again in this call, and still it must be free afterwards.
    engine->touch(TouchPhase::ended, {55, 55});
    EXPECT_FALSE(touchFocus());
    engine->touch(TouchPhase::began, {5, 5});
    // Suspending ends the open touch with a cancelled phase.
    engine->suspend();

    EXPECT_THAT(phases,
                ElementsAre(TouchPhase::began, TouchPhase::ended, TouchPhase::began, TouchPhase::cancelled));
    EXPECT_FALSE(touchFocus());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
