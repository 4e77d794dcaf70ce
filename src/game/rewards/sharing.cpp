/*
 * Brings the ways of sharing together in shareImage, which hands a file from the documents folder
 * to the share sheet. The game's own picture goes there directly, while a certificate must first
 * be written by saveCertificate. The sheet answers through L_shareEnded, which counts the share or
 * reports a failure.
 */
#include "game/rewards/sharing.h"

#include "game/frame/alerts.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/systemsetup.h"
#include "game/rewards/certificate.h"
#include "game/state/zprint.h"

namespace game {
namespace {

void showShareNotice(const std::string& text) { showNotice("Share", text, "Okay"); }

void reportFailedShare() {
    showShareNotice("The chosen share failed. Try sending a text message or an email.");
}

void L_shareEnded(const services::ShareOutcome& outcome) {
    zprint('a', "share sheet: " + outcome.action);
    // Any other outcome, such as a cancelled sheet, is passed over without a notice.
    if (outcome.action != "sent") return;
    // On iOS a share reported as sent but without an activity is treated as failed and is not
    // counted.
    if (G.onIos() && !outcome.activity) {
        reportFailedShare();
    } else {
        addOneToFriendsInvited();
    }
}

void shareImage(const std::string& filename) {
    if (G.inSimulator()) {
        showShareNotice("Simulator Share");
        return;
    }
    services::ShareSheet& sheet = *processFlags.services.shareSheet;
    if (G.onAndroid() && !sheet.isAvailable()) {
        showShareNotice("Cannot Share - please check your network connection.");
        return;
    }

    services::SharePayload payload{{filename, Folder::documents}, V.deviceShareText, V.deviceShareURLlink};
    if (G.onIos()) {
        payload.excludedActivities = {"UIActivityTypePrint",
                                      "UIActivityTypeCopyToPasteboard",
                                      "UIActivityTypeAssignToContact",
                                      "UIActivityTypeSaveToCameraRoll",
                                      "UIActivityTypeAddToReadingList",
                                      "UIActivityTypeAirDrop"};
    }
    sheet.show(payload, L_shareEnded);
}

}  // namespace

void doDeviceShareButIfFBthenChooseDeviceOrFBshare() {
    // The choice is offered only to players with a social id who are not on Android. The rest go
    // straight to the device's sheet.
    if (!G.hasSocialId() || G.onAndroid()) {
        doDeviceShare();
        return;
    }
    showNativeAlert({"Share",
                     "Share with your friends?",
                     {"Yes via Device Share", "Yes via Facebook", "No"},
                     [](int button) {
                         if (button == 1) doDeviceShare();
                         if (button == 2) fbShare();
                     }});
}

void doDeviceShare() {
    showSharing();
    shareImage(V.deviceShareFilename);
}

void doDeviceShare(Group certificate) {
    if (saveCertificate(certificate)) {
        shareImage(certificateFilename);
    } else {
        // When saving fails there is no file to hand over, so the sheet is not opened at all.
        reportFailedShare();
    }
}

void showSharing() {
    showPleaseWait("Sharing...");
    // The notice is closed by time alone, after one second on Android and three elsewhere, whether
    // or not the share has ended.
    go2(G.onAndroid() ? 1000 : 3000, destroyG_pleaseWait);
}

void addOneToFriendsInvited() {
    ++G.friendsInvited;
    // The time is stored along with the count, so both reach the saved game together.
    G.lastTimeRequestedShare = getDateTimeValue();
    saveGame();
}

}  // namespace game
