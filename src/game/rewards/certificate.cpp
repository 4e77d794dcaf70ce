/*
 * Draws a certificate as a display group of background, texts and emblem, placed by fractions of
 * its size. compose serves both the small one in a cell and the big one, so their layouts agree.
 * The big one is made to be handed to saveCertificate, which writes it as a JPEG and removes the
 * group whether or not that worked, so the group must not be used afterwards.
 */
#include "game/rewards/certificate.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/frame/widgets.h"
#include "game/rewards/badges.h"
#include "game/rules/certificate_letters.h"
#include "game/rules/ordinal.h"
#include "game/rules/percent.h"
#include "game/state/zprint.h"

namespace game {
namespace {

constexpr const char* smallBackground = "images_title_specific/certificate_small.jpg";
constexpr const char* bigBackground = "images_title_specific/certificate_big.jpg";
// Also gives the proportions for the small certificate when its background cannot be measured.
constexpr Size bigSize{3151, 2401};
constexpr Color brownGold{0.717, 0.486, 0.113};

// A place to write on the background, in fractions of the certificate's width and height.
struct Blank {
    Font font;
    double textHeight;
    double middle;
    double line;
    double width;  // a longer text shrinks
    Color color = white;
};

// On the big certificate the name is about 204 high, centred at 1922, at most 1765 wide, and
// stands on the line at 1152.
constexpr Blank nameBlank{certificateNameFont, 0.085, 0.61, 0.48, 0.56, yellow};
constexpr Blank accomplishmentBlank{certificateTextFont, 0.03825, 0.61, 0.605, 0.56, yellow};
constexpr Blank dateBlank{certificateTextFont, 0.02, 0.61, 0.70, 0.56};
constexpr Blank secondDateBlank{certificateTextFont, 0.02, 0.445, 0.84, 0.2};
constexpr Blank signatureBlank{signatureFont, 0.04, 0.78, 0.835, 0.22};
constexpr Blank deviceBlank{bodyFont, 0.01, 0.5, 0.98, 0.96};

Text fillIn(Group group, Size size, const Blank& blank, const std::string& words) {
    const Text text =
        newText(group, words, textStyle(blank.font, blank.textHeight * size.height, blank.color));
    shrinkToWidth(text, blank.width * size.width);
    text.setCenterX(blank.middle * size.width);
    // The line marks the foot of the text, so the top lies one font size above it. The size is
    // read after shrinking, so that a reduced text still stands on the line.
    text.setTop(blank.line * size.height - text.fontSize());
    return text;
}

void addTexts(Group group, Size size, int slot) {
    // Without an auth type the player has not connected, so sample words take the place of the
    // name.
    fillIn(group, size, nameBlank, G.auth_type.empty() ? "Your Name" : G.firstName + " " + G.lastName);
    fillIn(group, size, accomplishmentBlank, G.certText[slot]);

    const LocalTime today = localTime();
    const std::string& month = V.monthNames[today.month];
    fillIn(group, size, dateBlank,
           fmt::format("Dated this {} day of {}, {}", dayWithOrdinal(today.day), month, today.year));
    fillIn(group, size, secondDateBlank, fmt::format("{} {}, {}", month, today.day, today.year));
    fillIn(group, size, signatureBlank, V.certificateSignerName);

    const std::string device = fmt::format("{}/{}, {}, {}", G.deviceManufacturer, G.deviceModel, G.platform,
                                           G.androidApiLeveloriOSmodel);
    // fillIn has centred the text; this moves it to the left edge and keeps its size and line.
    fillIn(group, size, deviceBlank, device).setLeft(0.02 * size.width);
}

// Heights and positions here are fractions of the emblem, not of the certificate. On the big one
// the emblem is about 473 wide, so the accuracy is written about 43 high.
void addBestResults(Group group, Rect emblem) {
    const auto add = [&](const std::string& result, double height, Point at) {
        newText(group, result, textStyle(certificateTextFont, height * emblem.width, brownGold))
            .setCenter({emblem.x + at.x * emblem.width, emblem.y + at.y * emblem.height});
    };
    add(std::to_string(G.bestFinishedScore), 0.06, {0.505, 0.425});
    add(percentText(G.bestFinishedAccuracy), 0.09, {0.65, 0.675});
}

void addEmblem(Group group, Size size, int slot) {
    const double side = 0.15 * size.width;
    const Rect emblem = Rect::around({0.165 * size.width, 0.85 * size.height}, side, side);
    newImage(group, "images/ach-spinning.png", emblem);
    newImage(group, badgeImage(badgesBeforeCategories + slot), emblem);
    if (slot == moduleCertificate) addBestResults(group, emblem);
}

Group compose(Group parent, int slot, const File& background, Rect area) {
    const Group group = newGroup(parent);
    const Size size{area.width, area.height};
    // The group carries the offset, so its contents are placed from 0 and need only the size.
    group.setPosition({area.x, area.y});
    newImage(group, background, {0, 0, size.width, size.height});
    addTexts(group, size, slot);
    addEmblem(group, size, slot);
    return group;
}

}  // namespace

Rect createCertificate(Group parent, int slot, Rect cell) {
    const Size shape = imageSize(smallBackground).value_or(bigSize);
    // The smaller scale makes both sides fit. A 300 by 200 background in a 600 by 300 cell allows
    // 2 and 1.5; at 1.5 it covers 450 by 300, with 75 free on the left and right. Spare height
    // stays at the bottom.
    const double scale = std::min(cell.width / shape.width, cell.height / shape.height);
    const double width = scale * shape.width;
    const Rect area{cell.center().x - width / 2, cell.y, width, scale * shape.height};
    compose(parent, slot, smallBackground, area);
    return area;
}

Group createBigCertificate(Group parent, int slot) {
    // Placed beyond the right edge of the screen, so that the full-size picture does not cover
    // what the player sees.
    return compose(parent, slot, bigBackground, {1.2 * V.W, 0, bigSize.width, bigSize.height});
}

bool saveCertificate(Group certificate) {
    const File file{certificateFilename, Folder::documents};
    // Removed first, so that a failed save cannot leave an earlier certificate to be taken for
    // this one.
    removeFile(file);
    const bool saved = saveAsJpeg(certificate, bigSize, file, 0.5);
    certificate.remove();
    zprint('F', saved ? "certificate saved" : "certificate could not be saved");
    return saved;
}

}  // namespace game
