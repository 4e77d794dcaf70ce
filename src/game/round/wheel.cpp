/*
 * Draws the wheel, spins it and acts on where it stops. A touch or self-play calls L_spin, which
 * picks the slot and the resting angle before anything turns; the tweens then run towards that
 * angle while L_updateSpinButton looks at the disc tick by tick. Close to the end comeToRest puts
 * the result into V, and either the question screen follows or free gold is given and L_spin
 * starts again. V.spinStatus bars a second spin: it is cleared by a new wheel and after free gold,
 * but stays set after a category.
 */
#include "game/round/wheel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/frame/counters.h"
#include "game/frame/developer.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/rules/wheel.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Spins count down from here, so an ending rotation has to lie below it.
constexpr double startingRotation = 720;
constexpr double spinTime = 2200;
constexpr double tickTime = 17;
constexpr double degreesPerClick = 32;
// The easing slows down cubically, so the last degrees take long. With 500 to turn, 4 are left
// when (1 - t)^3 = 0.008, at t = 0.8: the result comes at about 1760 of 2200.
constexpr double degreesFromRest = 4;
constexpr int freeGold = 3;

struct Wheel {
    Group screen;
    Group assembly;  // all that rises at the first spin
    Object disc, lights, labels;
    Object pointer, buttonCircle;
    Text buttonText, moduleLine;
    double risenY = 0;
};

struct Spin {
    int slot = 0;
    double endingRotation = 0;
};

void L_spin(const Wheel& wheel);

// Drawing

double buttonDiameter() { return 2 * 0.07 * V.W; }

void pulse(Object circle) {
    const double smallest = 2 * 0.05 * V.W;
    tween(circle, {.time = 1000,
                   .easing = Easing::thereAndBack,
                   .iterations = forever,
                   .width = smallest,
                   .height = smallest});
}

// 100 full turns in 300000, so one takes 3000.
void turnSlowly(Object lights) { turnEndlessly(lights, -36000, 300000); }

Text addModuleLine(Group screen) {
    const int module = G.currentQuestionsModuleNumber;
    // The number is that of the question to come, so 12 answered shows as 13.
    const std::string text =
        fmt::format("{} ({} of {})", V.questionModulesAvailable_names[module],
                    G.numberOfQuestionsAnswered + 1, V.questionModulesAvailable_numberOfQuestions[module]);
    const Text line = addCenteredText(screen, text, textStyle(bodyFont, 0.7 * V.mainFontSize), 0);
    line.setBottom(V.H);
    return line;
}

void addStands(Group assembly) {
    const double height = 0.25 * V.H;
    const double width = 0.75 * height;
    newImage(assembly, "images/wheelstandleft.png", {0, V.H - height, width, height});
    newImage(assembly, "images/wheelstandright.png", {V.W - width, V.H - height, width, height});
}

void addButton(Wheel& wheel, Point center) {
    wheel.pointer = addSquareImage(wheel.assembly, "images/spinnew.png", center, V.W);
    wheel.buttonCircle = newCircle(wheel.assembly, center, buttonDiameter() / 2);
    wheel.buttonCircle.setFill(V.colorSpinButton);
    pulse(wheel.buttonCircle);

    wheel.buttonText = newText(wheel.assembly, "SPIN", textStyle(actionFont, 0.055 * V.W, V.colorSpinText));
    wheel.buttonText.setCenter(center);
    wheel.buttonText.setAnchor(middle);
}

Wheel drawWheel(Group screen) {
    const Point center{V.MW, V.H - 0.52 * V.W};
    // Part of a file name below, so a module's name in small letters must match its label image.
    const std::string moduleName =
        lowerCase(V.questionModulesAvailable_names[G.currentQuestionsModuleNumber]);
    const std::string labelFile = "images_title_specific/wheeltext_" + moduleName + ".png";

    Wheel wheel{screen, newGroup(screen)};
    addStands(wheel.assembly);
    wheel.disc = addSquareImage(wheel.assembly, "images/wheelnew.png", center, V.W);
    wheel.lights = addSquareImage(wheel.assembly, "images/wheelnewlights.png", center, V.W);
    turnSlowly(wheel.lights);
    wheel.labels = addSquareImage(wheel.assembly, labelFile, center, 0.9 * V.W);
    addButton(wheel, center);

    wheel.moduleLine = addModuleLine(screen);
    // Lifted so that the stands do not cover the module's line.
    wheel.assembly.setY(-wheel.moduleLine.height());
    // Half the way from the centre to a quarter of the height. A screen of 750 by 1000 gives (610
    // - 250) / 2 = 180: from -20 the wheel would rise to -200, but with icons ending at 80 and the
    // disc's top at 235 the larger value, -155, holds.
    const double spinYoffset = (center.y - 0.25 * V.H) / 2;
    // On a tablet the full rise would take the wheel into the icon bar.
    wheel.risenY = std::max(wheel.assembly.y() - spinYoffset, V.bottomOfIcons - wheel.disc.top());
    return wheel;
}

Object addSpinHint(const Wheel& wheel) {
    const TextStyle style = textStyle(actionFont, 3 * wheel.buttonText.fontSize(), V.colorSpinText);
    const Text hint = addCenteredText(wheel.screen, "SPIN", style, 0);
    hint.setBottom(wheel.assembly.y() + wheel.disc.top());

    // Odd toggles show the word, so 7 make three flashes and 5 make two, and the last one hides
    // it. Once the assembly has moved for a spin, the word is no longer shown.
    const int toggles = G.levels < 3 ? 7 : 5;
    for (int toggle = 0; toggle < toggles; ++toggle) {
        after(1.1 * V.transitionTime + 500 * toggle, hint,
              [hint, toggle, assembly = wheel.assembly, arrivalY = wheel.assembly.y()] {
                  hint.setAlpha(toggle % 2 == 1 && assembly.y() == arrivalY ? 1 : 0);
              });
    }
    return hint;
}

Group addResultPane(const Wheel& wheel, int slot) {
    const Group result = newGroup(wheel.screen);
    const double padding = 0.015 * V.H;

    const Text name = newText(result, V.spinner[slot], textStyle(actionFont, V.mainFontSize), {0, padding});
    shrinkToWidth(name, 0.84 * V.W);
    name.setCenterX(V.MW);
    double bottom = name.bottom();
    if (slot != V.freeGoldCategoryIndex) {
        const std::string number = fmt::format("Question #{}", G.questionCounterPerCategory[slot]);
        bottom = addCenteredText(result, number, textStyle(bodyFont, 0.7 * V.mainFontSize), bottom).bottom();
    }
    addPane(result, {0.05 * V.W, 0, 0.9 * V.W, bottom + padding}, V.colorsInWheel[slot]).toBack();

    // The rise is negative: at -200 on a height of 1000 the feet stand at 800 and the pane is
    // centred at 900.
    const double feetOfStands = V.H + wheel.risenY;
    result.setCenterY((feetOfStands + V.H) / 2);
    return result;
}

// Coming to rest

void L_addTheGold(const Wheel& wheel, Group resultPane, const Action& flyTheGold) {
    playSound(V.s_horn);
    go2(2200, playSweetSound);
    flyTheGold();
    after(1000, resultPane, [resultPane] { resultPane.remove(); });
    // The gold flies even if the screen is gone; only the next spin needs it.
    if (!wheel.screen) return;
    // L_spin returns at once while this is set.
    V.spinStatus = false;
    L_spin(wheel);
}

// giveNowFlyLater is called as the lambda is built, so only the flight waits for the delay.
void stopOnFreeGold(const Wheel& wheel, Group resultPane) {
    pulse(wheel.buttonCircle);
    G.howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin = G.numberOfQuestionsAnswered;
    // The gold is saved with the mark that it was spun, so that a quit can neither lose it nor spin it again.
    go2(500, [wheel, resultPane, flyTheGold = giveNowFlyLater(freeGold, 0)] {
        L_addTheGold(wheel, resultPane, flyTheGold);
    });
}

void stopOnCategory(Group screen) {
    playMusic(V.gameMusic[G.gameMusicCounter], loopedWithCrossFade);
    // A newcomer gets longer to take in the result.
    after(G.numberOfQuestionsAnswered < 4 ? 2500 : 1000, screen, [screen] {
        if (isInPlace(screen)) questionScreen();
    });
}

void comeToRest(const Wheel& wheel, int slot) {
    for (const Object part : {wheel.pointer, Object(wheel.buttonText)})
        tween(part, {.time = 75, .rotation = 0});

    V.spinResult = slot;
    V.spinResultText = fmt::format("{} #{}", V.spinner[slot], G.questionCounterPerCategory[slot]);
    V.currentCategoryFill = V.colorsInWheel[slot];
    zprint('c', "the wheel stopped on " + V.spinResultText);

    const Group resultPane = addResultPane(wheel, slot);
    // Counts round from 1 to the size. It moves on before stopOnCategory, which plays the track it
    // names.
    G.gameMusicCounter = G.gameMusicCounter < V.gameMusic.size() ? G.gameMusicCounter + 1 : 1;
    if (slot == V.freeGoldCategoryIndex) {
        stopOnFreeGold(wheel, resultPane);
    } else {
        stopOnCategory(wheel.screen);
    }
    saveGame();
}

// Spinning

// The pointer leans with the wheel and snaps back, as if on a ratchet.
void L_updateSpinButton(const Wheel& wheel, Spin spin, double lastTilt) {
    // Once the wheel is leaving, no new tick is set, and the chain ends without a result.
    if (!isInPlace(wheel.screen)) return;
    const double degreesToGo = wheel.disc.rotation() - spin.endingRotation;
    // Falls from 32 to 0 and jumps back up. With 70 to go it is 6, with 60 it is 28: a change of
    // 22 is more than 16, so it clicks.
    const double tilt = std::fmod(degreesToGo, degreesPerClick);
    wheel.pointer.setRotation(-tilt);
    wheel.buttonText.setRotation(-tilt);
    if (std::abs(tilt - lastTilt) > degreesPerClick / 2) playSound(V.s_metal);

    if (degreesToGo > degreesFromRest) {
        after(tickTime, wheel.screen, [wheel, spin, tilt] { L_updateSpinButton(wheel, spin, tilt); });
    } else {
        comeToRest(wheel, spin.slot);
    }
}

void turnTo(const Wheel& wheel, double rotation) {
    // After free gold the parts still stand at the last angle and the lights are turning, so each
    // spin stops them and sets them to the same start.
    for (const Object part : {wheel.disc, wheel.labels, wheel.lights}) {
        cancelTweens(part);
        part.setRotation(startingRotation);
    }
    for (const Object part : {wheel.disc, wheel.labels})
        tween(part, {.time = spinTime, .easing = Easing::outCubic, .rotation = rotation});
    tween(wheel.assembly, {.time = spinTime, .easing = Easing::outCubic, .y = wheel.risenY});
    // For an ending rotation of 200 the lights go from 720 to 560 in 1760, then turn slowly again.
    tween(wheel.lights, {.time = 0.8 * spinTime,
                         .rotation = startingRotation - 0.8 * rotation,
                         .onComplete = [lights = wheel.lights] { turnSlowly(lights); }});

    V.G_movingCircles.setRotation(0);
    tween(V.G_movingCircles, {.time = spinTime, .rotation = -360});
}

void L_spin(const Wheel& wheel) {
    // A touch is ignored while the wheel slides in, while V.G_pleaseWait exists or while a spin
    // runs.
    if (!isInPlace(wheel.screen) || V.G_pleaseWait || V.spinStatus) return;
    V.spinStatus = true;
    V.close_D.setAlpha(0);
    reportPage(page::spin);
    tween(wheel.moduleLine,
          {.time = 350, .alpha = 0, .onComplete = [line = wheel.moduleLine] { line.remove(); }});
    cancelTweens(wheel.buttonCircle);
    wheel.buttonCircle.setSize(buttonDiameter(), buttonDiameter());

    const Numbers slots = getCategoryListAvailableForThisSpin(G, V.questionCounts());
    if (slots.empty()) {
        groupsOut({{Move::slide, wheel.screen}});
        leaveWheelOfFinishedModule();
        return;
    }

    const int slot = slots[randomInt(1, slots.size())];
    const Spin spin{slot, endingRotation(slot, randomInt(1, stopsPerSegment))};
    turnTo(wheel, spin.endingRotation);
    playClick();
    after(tickTime, wheel.screen, [wheel, spin] { L_updateSpinButton(wheel, spin, 0); });
}

}  // namespace

void addWheel(Group screen) {
    V.spinStatus = false;
    const Wheel wheel = drawWheel(screen);
    // Whoever is told to spin may well touch the word.
    const auto spin = [wheel](const Touch&) { L_spin(wheel); };
    for (const Object target : {wheel.disc, addSpinHint(wheel)})
        fw_buttonTouch(target, spin, ButtonKind::touchDown);
    inSelfPlay(2000, wheel.disc, [wheel] { L_spin(wheel); });
}

void leaveWheelOfFinishedModule() {
    G.setNumberOfQuestionsAnswered(V.totalNumberOfQuestions);
    saveGame();
    go2(1, progressAndRankingScreen);
}

}  // namespace game
