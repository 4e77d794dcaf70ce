// Adverts: rewarded videos, and interstitials, which only ad-test accounts are shown.
#include <utility>

#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/state/zprint.h"

namespace game {
namespace {

using services::AdType;

services::AdNetwork& adNetwork() { return *processFlags.services.adNetwork; }

void loadInterstitial() {
    // An advert that is waiting is kept, so this can be called freely: after the start, after an
    // interstitial closes and when there was none to show.
    if (!adNetwork().isLoaded(AdType::interstitial)) adNetwork().load(AdType::interstitial);
}

void onAdClosed(AdType type) {
    if (G.onIos()) resetVolumesLevelsToOriginalLevels();
    if (type == AdType::interstitial) {
        loadInterstitial();
    } else if (const auto reward = std::exchange(V.eventFromAdRewarded, std::nullopt)) {
        getRewardAfterVideoAd(reward->rewardName, reward->rewardAmount);
    }
}

void ironSource_adListener(const services::AdEvent& event) {
    zprint('I', "advert: " + event.phase);
    if (event.phase == "adOpened" && G.onIos()) saveVolumeLevelsAndSetToZero();
    // The reward is only noted here; it is paid when the advert closes.
    if (event.phase == "adRewarded" && event.type == AdType::rewardedVideo) V.eventFromAdRewarded = event;
    if (event.phase == "adClosed") onAdClosed(event.type);
}

// The advertising id depends on the answer, so the start begins again afterwards.
void settleTrackingPermission() {
    // The answer is recorded before ironSource_init runs again. Otherwise that call would find
    // "no" once more and come straight back here.
    G.isAttPopupShown = "yes";
    saveGame();
    services::TrackingPermission& tracking = *processFlags.services.trackingPermission;
    if (tracking.status() == "notDetermined") {
        tracking.request(ironSource_init);
    } else {
        ironSource_init();
    }
}

void startAdNetwork() {
    processFlags.adNetworkIsInitialized = true;
    adNetwork().start(V.androidAppKey, V.iOSAppKey, ironSource_adListener);
    adNetwork().setMetadata("is_child_directed", "true");
    adNetwork().setMetadata("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G");
    go2(2000, loadInterstitial);
}

}  // namespace

// On iOS this can take two passes: the first settles the permission, and the second reads the
// advertising id again and starts the network.
void ironSource_init() {
    if (processFlags.adNetworkIsInitialized) return;
    if (processFlags.adTest) adNetwork().enableDebugMode();
    G.IDFA = adNetwork().advertisingId();

    if (G.onIos() && G.isAttPopupShown == "no") {
        settleTrackingPermission();
    } else {
        startAdNetwork();
    }
}

void ironSource_showAd(AdType type, Action goNext) {
    if (type == AdType::rewardedVideo) {
        // Clears a reward left from an earlier video, so that closing this one can't pay it.
        V.eventFromAdRewarded.reset();
        if (adNetwork().isLoaded(type)) adNetwork().show(type);
    } else if (processFlags.adTest && adNetwork().isLoaded(type)) {
        adNetwork().show(type);
        sendCommand(Command::reportAdShown, 1000);
    } else {
        loadInterstitial();
    }
    // Scheduled whether or not an advert was shown, and without waiting for it to close.
    go2(1, std::move(goNext));
}

}  // namespace game
