// The age gate, which stands before the consent for records of the older business models.
#include "engine/system.h"
#include "game/frame/developer.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/menus/date_picker.h"
#include "game/state/zprint.h"

namespace game {
namespace {

Date todaysDate() {
    // Only the last two digits of the year count, so 2031, 131 and 31 all become 2031.
    const LocalTime now = localTime();
    return {2000 + now.year % 100, now.month, now.day};
}

void storeBirthDate(Date birth) {
    G.birthMonth = birth.month;
    G.birthDay = birth.day;
    G.birthYear = birth.year;
    G.age = ageOn(todaysDate(), birth);
    G.ageRangeText = ageRangeOf(*G.age);
    saveGame();
    zprint('H', "age range " + *G.ageRangeText);
}

void pressNext(Object button, Date birth) {
    // The picker opens on the current year, so finding that year still there means that no birth
    // year was chosen. The button is enabled again so that the player can correct the date and
    // press once more.
    if (birth.year == todaysDate().year) {
        playSound(V.s_buzzer);
        button.setEnabled(true);
        return;
    }
    storeBirthDate(birth);
    go2(1, legalScreen);
}

void addNextButton(Group screen, const std::shared_ptr<DatePicker>& picker) {
    const Text label = addCenteredText(screen, "Next", textStyle(actionFont, 0.8 * V.mainFontSize),
                                       picker->bottom() + 0.07 * V.H);
    const TextButton next = addPaneBehind(label, 2 * label.width(), 0.01 * V.H, V.color_darkBlue);
    // The picker is captured, not its date, so the date is read at the moment of the press.
    const auto press = [pane = next.pane, picker] { pressNext(pane, picker->date()); };
    onTap(next, press);
    inSelfPlay(1000, next.pane, press);
}

}  // namespace

void birthdateEntryScreen() {
    V.currentScreen = "birthdateEntryScreen";
    const Group screen = replaceScreenGroup(V.G_birthdateEntry, V.H);

    const double top = addGameHeading(screen).subtitle.bottom() + 0.05 * V.H;
    const Text request =
        newText(screen, "Enter your birth date", textStyle(bodyFont, V.mainFontSize), {0, top});
    // Shrinking keeps the left edge in place, so the centring has to come after it.
    shrinkToWidth(request, 0.9 * V.W);
    request.setCenterX(V.MW);
    // The button goes below the picker's bottom edge, where the picker's touch rectangle ends, and
    // so gets its own touches.
    addNextButton(screen, DatePicker::add(screen, request.bottom() + 0.05 * V.H, todaysDate()));

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
}

}  // namespace game
