/*
 * Builds the badges of the achievements screen in two columns. addBadges makes each with its
 * halos, picture, label and value plate, then fills in the values: level and earnings once, a
 * percentage for each category, and the shares again and again while the module is unfinished. A
 * badge is marked as achieved by raising its parts, because achievedHalo otherwise lies beneath
 * the plain halo and the picture.
 */
#include "game/rewards/badges.h"

#include <algorithm>

#include "game/frame/current_module.h"
#include "game/frame/widgets.h"
#include "game/rewards/sharing.h"
#include "game/rules/percent.h"
#include "game/rules/wheel.h"

namespace game {
namespace {

enum BadgeNumber { levelBadge = 1, earningsBadge, sharesBadge };
constexpr int badgeCount = badgesBeforeCategories + categoryCount;

// Keeps just the parts that are changed after creation. The timer and tween callbacks hold copies,
// which act on the same displayed objects.
struct Badge {
    Object achievedHalo;
    Object image;
    Object plate;
    Text value;

    void setValue(const std::string& text) const { setTextOnPlate(value, plate, text); }

    void showAsAchieved() const {
        // The order is the stacking from back to front; the value must come last or the plate
        // would cover it.
        for (const Object& part : {achievedHalo, image, plate, Object(value)}) part.toFront();
    }
};

double badgeSide() { return V.H / 7.3; }
double barHeight() { return 0.065 * badgeSide(); }

Point badgeCenter(int number, double top) {
    // Integer division pairs the numbers: 5 and 6 both give row 2, with 5 in the left column and 6
    // in the right.
    const int row = (number - 1) / 2;
    const double rowHeight = badgeSide() + 0.04 * V.H + barHeight();
    return {(number % 2 == 1 ? 0.28 : 0.72) * V.W, top + badgeSide() / 2 + row * rowHeight};
}

Object addHalo(Group screen, const char* file, Point center) {
    const Object halo = addSquareImage(screen, file, center, badgeSide());
    turnEndlessly(halo, 3600, 300000);
    return halo;
}

void addLabel(Group screen, int number, Object image) {
    const Text label =
        newText(screen, G.achievementLabels[number], textStyle(bodyFont, V.achievementLabelFontSize));
    shrinkToWidth(label, 0.4 * V.W);
    label.setCenterX(image.center().x);
    // Leaves room for the completion bar, which sits directly under the picture and is one
    // barHeight tall.
    label.setTop(image.bottom() + 1.2 * barHeight());
}

Badge addBadge(Group screen, int number, Point center) {
    const double side = badgeSide();
    Badge badge;
    // Made first, so that the plain halo hides it until showAsAchieved raises it.
    badge.achievedHalo = addHalo(screen, "images/ach-spinning2.png", center);
    addHalo(screen, "images/ach-spinning.png", center);
    badge.image = addSquareImage(screen, badgeImage(number), center, side);
    addLabel(screen, number, badge.image);

    badge.plate = newRoundedRect(screen, {0, 0, side, side}, 0.3 * V.achievementLabelFontSize);
    badge.plate.setFill(black.withAlpha(0.5));
    // Its middle stays at the badge's lower right whatever the text.
    badge.value = newText(screen, "", textStyle(bodyFont, V.achievementLabelFontSize, yellow), {0, 0});
    badge.value.setAnchor(middle);
    badge.value.setPosition({center.x + 0.2 * side, center.y + 0.15 * side});
    return badge;
}

void showCompletion(Group screen, const Badge& badge, int category) {
    const int wheelSlot = category + 1;
    const int count = V.questions[wheelSlot].size();
    const double percent =
        percentOf(std::clamp(G.questionCounterPerCategory[wheelSlot] - 1, 0, count), count);
    badge.setValue(percentText(percent));
    if (percent == 100) badge.showAsAchieved();
    if (percent == 0) return;

    // The bar grows from the middle to both sides: at 50 percent it covers the middle half of the
    // picture's width.
    const double width = badgeSide() * percent / 100;
    const Object bar =
        newRect(screen, {badge.image.center().x - width / 2, badge.image.bottom(), width, barHeight()});
    bar.setFill({0, 0.5, 0});
    bar.setStroke(white, 1);
}

// Blinks the warning and looks again after each blink, so a target reached while the screen is
// open ends the blinking. Then the shares badge is raised above the faded warning.
void checkShareTarget(Object warning, const Badge& shares) {
    if (!shareTargetIsMet(G)) {
        tween(warning,
              {.time = 1500, .easing = Easing::thereAndBack, .alpha = 0, .onComplete = [warning, shares] {
                   checkShareTarget(warning, shares);
               }});
    } else {
        // Not quite to 0, so that it still takes touches.
        tween(warning, {.time = 500, .alpha = 0.01});
        shares.showAsAchieved();
    }
}

void urgeToShare(Group screen, const Badge& shares) {
    every(1000, screen, [shares] { shares.setValue(std::to_string(G.friendsInvited)); });

    // Added after the badge and at the same size, so it lies over the shares picture and receives
    // the taps.
    const Object warning =
        addSquareImage(screen, "images/ach-shares2.png", shares.image.center(), badgeSide());
    onEveryTap(warning, doDeviceShareButIfFBthenChooseDeviceOrFBshare);
    checkShareTarget(warning, shares);
}

}  // namespace

std::string badgeImage(int number) {
    // Numbers up to 3 are shared pictures; from 4 on they come from the title's own folder.
    const std::string folder = number > badgesBeforeCategories ? "images_title_specific" : "images";
    return folder + "/ach-" + G.filenamesSuffixes[number] + ".png";
}

List<Object> addBadges(Group screen, double top) {
    List<Badge> badges;
    List<Object> images;
    for (int number = 1; number <= badgeCount; ++number) {
        badges.add(addBadge(screen, number, badgeCenter(number, top)));
        // List counts from 1, so badges[number] is the badge just added, and both lists keep the
        // same numbering.
        images.add(badges[number].image);
    }

    badges[levelBadge].setValue(std::to_string(G.level));
    badges[levelBadge].showAsAchieved();
    V.levelText_D = badges[levelBadge].value;
    V.levelPlate_D = badges[levelBadge].plate;
    badges[earningsBadge].setValue(std::to_string(G.coinsEarned));
    badges[earningsBadge].showAsAchieved();
    badges[sharesBadge].setValue(std::to_string(G.friendsInvited));
    if (!moduleIsFinished()) urgeToShare(screen, badges[sharesBadge]);

    for (int category = 1; category <= categoryCount; ++category) {
        showCompletion(screen, badges[badgesBeforeCategories + category], category);
    }
    return images;
}

}  // namespace game
