/*
 * Checks the scene's objects through their handles: what a handle does once its object is gone,
 * how frames and screen bounds are worked out, how children are ordered, and what a survey counts
 * as visible.
 */
#include "engine/engine_test.h"
#include "engine/scene/survey.h"

namespace engine {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;

TEST_F(SceneTest, AHandleNeverReachesWhatTakesItsSlot) {
    const Group group = newGroup();
    const Object child = newRect(group, {1, 2, 3, 4});
    group.remove();
    // Made right after the removal, when freed slots can be taken again. Writing 99 through the
    // old handles must leave its x at 5.
    const Object newcomer = newRect(stage(), {5, 6, 7, 8});

    // A circle made in a removed group is a dead handle from the start.
    for (const Object gone : {Object(group), child, newCircle(group, {}, 1)}) {
        EXPECT_FALSE(gone);
        gone.setX(99);
        gone.remove();
        EXPECT_EQ(gone.x(), 0);
    }
    EXPECT_EQ(newcomer.x(), 5);

    restart();
    newRect(stage(), {});
    EXPECT_FALSE(newcomer);
}

TEST_F(SceneTest, BoundsFollowAnchorScaleRotationAndGroups) {
    const Group group = newGroup();
    const Object rect = newRect(group, {10, 20, 40, 10});
    newGroup(group);
    rect.setAnchor(middle);
    expectRect(rect.frame(), {10, 20, 40, 10});
    // The frame stays put while x moves to the new anchor: 10 + 40 / 2 = 30.
    EXPECT_EQ(rect.x(), 30);

    rect.setScale(2);
    rect.setRotation(90);
    group.setPosition({100, 0});
    // The frame includes the scale but not the rotation. On the screen the 80 by 20 box stands
    // upright around (130, 25), and the empty inner group adds nothing to the bounds.
    expectRect(rect.frame(), {-10, 15, 80, 20});
    expectRect(rect.screenBounds(), {120, -15, 20, 80});
    expectRect(group.frame(), {120, -15, 20, 80});
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndFormNoLoop) {
    const Group a = newGroup();
    const Group b = newGroup();
    const Group c = newGroup();
    a.toFront();
    c.toBack();
    EXPECT_THAT(stage().children(), ElementsAre(c, b, a));

    b.insert(c);
    // This would close a loop, so it has no effect; nor does removing the stage.
    c.insert(b);
    stage().remove();
    EXPECT_THAT(stage().children(), ElementsAre(b, a));
    EXPECT_EQ(c.parent(), b);
}

TEST_F(SceneTest, ASurveyListsOnlyWhatCanBeSeen) {
    newText(stage(), "seen", {});
    newText(stage(), "off the screen", {}, {0, 301});
    newText(newContainer(stage(), {0, 0, 50, 50}), "clipped", {}, {0, 60});
    newText(newGroup(), "faded", {}).parent().setAlpha(0);

    EXPECT_THAT(survey(engine->scene, NodeKind::text, screenSize()),
                ElementsAre(testing::Field(&Sighting::content, "seen")));
}

}  // namespace
}  // namespace engine
