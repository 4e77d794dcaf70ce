/*
 * Works the alerts, text fields and scroll views as a player would, by touches, keys and typed
 * text, and checks the state they end in. Time is moved on by hand where a widget needs it to
 * settle.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using WidgetsTest = EngineTest;
using testing::ElementsAre;

Point middleOfAlertText(Group group, const std::string& text) {
    for (const Object child : group.children()) {
        if (Text(child.handle()).text() == text) return child.screenBounds().center();
        // Searches depth first. A point with x 0 means nothing was found, so a text centred at or
        // left of x 0 would be missed.
        if (const Point found = middleOfAlertText(Group(child.handle()), text); found.x > 0) return found;
    }
    return {};
}

TEST_F(WidgetsTest, AlertsTakeAllInputAndFollowOneAnotherWhileTheClockRuns) {
    const Object behind = newRect(stage(), {0, 0, 200, 300});
    behind.onTouch([&](const Touch&) { return events.emplace_back("touch"), true; });
    behind.onKey([&](const Key&) { events.emplace_back("key"); });
    const auto noteButton = [&](int button) { events.push_back(std::to_string(button)); };
    // The long message must not push the buttons off the screen, which is checked below.
    showNativeAlert({"First", std::string(5000, 'x'), {"No", "Yes"}, noteButton});
    showNativeAlert({"Second", "", {"OK"}, noteButton});
    after(10, noting("timer"));

    wait(10);
    tap({1, 1});
    press("enter");
    const Point yes = middleOfAlertText(Group(engine->scene.overlay().handle), "Yes");
    EXPECT_LT(yes.y, screenSize().height);
    engine->touch(TouchPhase::ended, yes);  // a touch that did not begin on the button
    EXPECT_THAT(events, ElementsAre("timer"));

    tap(yes);
    press("escape");
    // Buttons count from 1, so "Yes" is 2. Escape then closes the second alert, which has moved
    // up, and reports 0.
    EXPECT_THAT(events, ElementsAre("timer", "2", "0"));
    EXPECT_FALSE(engine->alerts.current());
}

TEST_F(WidgetsTest, ATextFieldEditsByCharacterOnceItHasTheKeyboard) {
    const TextField field = newTextField(stage(), {0, 0, 200, 40});
    engine->typeText("unheard");
    tap({100, 20});
    engine->typeText("Zoë\r\n!");
    // The text is "Zoë!", as the line break is left out. Left and backspace take away the whole ë,
    // though it is two bytes; home and delete take the Z, and the last backspace finds nothing
    // before the caret.
    for (const char* key : {"left", "backspace", "home", "delete", "backspace"}) press(key);
    engine->typeText("J");
    EXPECT_EQ(field.text(), "Jo!");

    // A tap beyond the end of the text puts the caret after its last character.
    tap({190, 20});
    engine->typeText("?");
    dismissKeyboard();
    press("backspace");
    EXPECT_EQ(field.text(), "Jo!?");
}

TEST_F(WidgetsTest, AScrollViewFollowsGlidesAndStaysWithinItsContent) {
    const ScrollView view = newScrollView(stage(), {0, 100, 200, 100});
    newRect(view.content(), {0, 0, 10, 400});
    const auto dragBy = [&](double distance, double rest) {
        engine->touch(TouchPhase::began, {50, 150});
        wait(50);
        engine->touch(TouchPhase::moved, {50, 150 + distance});
        // With a rest before the release the content stays where it was dragged; without one it
        // glides on.
        wait(rest);
        engine->touch(TouchPhase::ended, {50, 150 + distance});
        wait(2000);
        return view.content().y();
    };
    // The content is 400 high in a view of 100, so its y may lie between -300 and 0. Pulled down
    // to 30, it comes back to 0.
    EXPECT_EQ(dragBy(30, 500), 0);
    EXPECT_EQ(dragBy(-80, 500), -80);
    // From -80 the drag leads to -160, and the glide carries it on to the limit.
    EXPECT_EQ(dragBy(-80, 0), -300);
    view.setLocked(true);
    EXPECT_EQ(dragBy(80, 0), -300);
}

}  // namespace
}  // namespace engine
