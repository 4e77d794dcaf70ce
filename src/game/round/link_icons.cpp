/*
 * Adds the icons that open an outside page or a rewarded video, as row buttons on a lighter disc
 * than the default. Each page has a field in the saved record that tells whether its circles are
 * still wanted, and a tap removes them at once.
 */
#include "game/round/link_icons.h"

#include "game/frame/online.h"
#include "game/frame/soundsandmusic.h"
#include "game/round/bottom_row.h"

namespace game {
namespace {

constexpr double discOpacity = 0.45;

// Its circles turn until the page has been visited.
void addLinkIcon(Group screen, const File& file, RowPlace place, const std::string& url,
                 std::string SavedRecord::*clicked) {
    // The field is passed as a member pointer, so one function serves both pages and reads the
    // current record at each use.
    const RowButton icon = addRowButton(screen, file, place, discOpacity);
    if (G.*clicked == "YES") icon.halo.remove();
    onTap(icon.image, [icon, url, clicked] {
        playClick();
        icon.halo.remove();
        visitOutsidePage(url, G.*clicked);
        // The player returns to this same screen, so the icon must take taps again.
        icon.image.setEnabled(true);
    });
}

}  // namespace

void addLinkIcons(Group screen) {
    addLinkIcon(screen, "images/knowgod.png", RowPlace::leftEdge, V.evangelismLink,
                &SavedRecord::clickedKnowGod);
    addLinkIcon(screen, "images/jfp.png", RowPlace::rightEdge, V.jesusFilmLink, &SavedRecord::clickedJFP);
}

void addRewardVideoIcon(Group group) {
    const Object icon = addRowButton(group, "images/getgold.png", RowPlace::leftOfMiddle, discOpacity).image;
    onTap(icon, [icon] {
        playClick();
        ironSource_showAd(services::AdType::rewardedVideo);
        // The pause keeps a quick second tap from asking for another video.
        enableAfter(1000, icon);
    });

    // The note is for younger players on Android and goes once 15 questions are answered.
    if (G.onAndroid() && !G.isThirteenOrOlder() && G.numberOfQuestionsAnswered < 15) {
        const Text note = newText(group, "Not Required", textStyle(bodyFont, 0.4 * V.mainFontSize));
        note.setCenterX(icon.center().x);
        note.setBottom(topOfBottomRow());
    }
}

}  // namespace game
