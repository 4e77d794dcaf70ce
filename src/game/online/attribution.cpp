// Where the install came from. The service's first two events are kept in A, and reported to the game server.
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Holds the first place when the attribution arrives before the service has reported its start.
constexpr const char* noEvent = "null";

void reportAttributionToDB() {
    V.attributionWaitTimer.cancel();
    V.attributionWaitTimer = G.hasServerId() ? after(12000, [] { accessDB(Command::reportAttribution); })
                                             : after(1000, reportAttributionToDB);
}

void keepEvent(std::size_t entry, const services::AttributionEvent& event) {
    if (A.appsflyerData.size() < entry) A.appsflyerData.resize(entry, noEvent);
    A.appsflyerData[entry - 1] = event.json;
    saveGame();
}

void appsflyerListener(const services::AttributionEvent& event) {
    if (event.isError) return;
    zprint('k', "attribution event: " + event.phase + " " + event.type);

    if (event.phase == "init" && (A.appsflyerData.empty() || A.appsflyerData.front() == noEvent)) {
        keepEvent(1, event);
        processFlags.services.attribution->requestDeviceId();
    } else if (event.phase == "received" && event.type == "attribution" && A.appsflyerData.size() < 2) {
        keepEvent(2, event);
        reportAttributionToDB();
    }
}

void appsflyer_init() {
    if (G.inSimulator()) return;
    processFlags.services.attribution->start({.appId = "id" + V.iOSAppId,
                                              .devKey = V.attributionDevKey,
                                              .debugLogging = true,
                                              .hasUserConsent = true},
                                             appsflyerListener);
}

}  // namespace

void attribution_init() {
    if (processFlags.appsflyer) return;
    processFlags.appsflyer = true;
    appsflyer_init();
}

}  // namespace game
