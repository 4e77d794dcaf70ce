/*
 * Copies what the device reports about itself into G and V, and later reacts to suspend, resume
 * and low memory. system_initialize belongs to every start, because a restart empties V.
 * listenToSystem takes effect once in a process, since its flag is kept in processFlags and
 * survives the restart.
 */
#include "game/frame/systemsetup.h"

#include <fmt/core.h>

#include "game/frame/framework.h"
#include "game/frame/screens.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// "16.4.1" is 16.4.
double majorAndMinor(const std::string& version) {
    const auto numbers = split(version, '.');
    // "16" has a single part and is read whole; text that is no number gives 0.
    return toNumber(numbers.size() > 1 ? numbers[0] + "." + numbers[1] : version).value_or(0);
}

double megabytes(std::size_t bytes) {
    // Part kilobytes are dropped: 1600000 bytes count as 1562 KB, which is 1.525 MB.
    const std::size_t wholeKilobytes = bytes / 1024;
    return static_cast<double>(wholeKilobytes) / 1024;
}

void onSystemEvent(SystemEvent event) {
    // The same event twice in a row counts once, so a repeated resume does not run the steps below
    // again.
    if (event == V.lastEventType) return;
    V.lastEventType = event;

    if (event == SystemEvent::applicationSuspend) setIdleTimer(true);
    if (event == SystemEvent::applicationResume) {
        setIdleTimer(false);
        if (G.onAndroid()) enterImmersiveMode();
        if (G.onIos() && appBadge() > 0) setAppBadge(0);
        addLivesEveryDayIfZero();
    }
}

void onMemoryWarning() {
    zprint('*', showMemoryInfo());
    releaseUnusedMemory();
    zprint('*', showMemoryInfo());
}

}  // namespace

void system_initialize() {
    setIdleTimer(false);
    hideStatusBar();
    getDeviceDetails();
    // Comes after getDeviceDetails, which finds the notch. It scales in place: a second call on
    // the same V would leave about 0.71 of the size, so startGame makes a new V first.
    if (V.isTallerThan16by9() || G.hasNotch()) V.mainFontSize *= 0.84;
}

void getDeviceDetails() {
    const DeviceInfo& device = deviceInfo();
    G.environment = device.environment;
    G.platform = G.inSimulator() ? "macos" : device.platform;
    G.deviceManufacturer = device.manufacturer;
    G.deviceModel = device.model;
    G.systemLocaleCountry = device.localeCountry.empty() ? "none" : device.localeCountry;
    G.systemLocaleLanguage = device.localeLanguage.empty() ? "zz" : device.localeLanguage;
    getCurrentDeviceID();
    G.deviceArchitecture = device.architecture;
    V.notchAddY = device.safeAreaTop;
    // Only ever set here, never cleared; a device without a top inset keeps the value that G
    // already has.
    if (V.notchAddY > 0) G.phoneHasNotch = "YES";

    if (G.onAndroid()) {
        G.androidApiLeveloriOSmodel = std::to_string(device.androidApiLevel);
        enterImmersiveMode();
    } else if (G.inSimulator()) {
        G.androidApiLeveloriOSmodel = "simulator";
    } else {
        G.androidApiLeveloriOSmodel = device.model;
        G.iOSversion = majorAndMinor(device.platformVersion);
    }
    G.store = device.store;
}

void getCurrentDeviceID() {
    // On any other platform the id already in G stays as it is.
    if (G.onAndroid() || G.onIos() || G.inSimulator()) G.deviceID = deviceInfo().deviceId;
}

std::int64_t getDateTimeValue() { return secondsSinceEpoch(); }

void listenToSystem() {
    if (processFlags.systemListenersRun) return;
    processFlags.systemListenersRun = true;
    setSystemEventListener(onSystemEvent);
    setMemoryWarningListener(onMemoryWarning);
    every(2000, [] { showMemoryInfo(); });
}

std::string showMemoryInfo() {
    const MemoryUse use = memoryUse();
    const double data = megabytes(use.dataBytes);
    const double textures = megabytes(use.textureBytes);
    return fmt::format(
        "Memory Usage:MEMORY={:.3f} MB, Texture Usage:TEXTURE={:.3f} MB, Total Memory Used:TOTAL={:.3f} MB",
        data, textures, data + textures);
}

}  // namespace game
