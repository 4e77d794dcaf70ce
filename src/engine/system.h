// The device that the game runs on, its calendar, and what its system tells the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct DeviceInfo {
    std::string environment;  // "simulator" or "device"
    std::string platform;     // "macos" in the simulator, else "ios" or "android"
    std::string platformVersion;
    std::string manufacturer;
    std::string model;
    std::string architecture;
    std::string store;
    int androidApiLevel = 0;
    std::string deviceId;        // on iOS, the identifier for the vendor
    std::string localeCountry;   // empty when the system gives none
    std::string localeLanguage;  // likewise
    double safeAreaTop = 0;
};

const DeviceInfo& deviceInfo();

struct LocalTime {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;
    int hour = 0;
    int minute = 0;
};

LocalTime localTime();
std::int64_t secondsSinceEpoch();

enum class SystemEvent { applicationSuspend, applicationResume, applicationExit };

// There is one listener of each kind; a new one replaces the old.
void setSystemEventListener(std::function<void(SystemEvent)> listener);
void setMemoryWarningListener(std::function<void()> listener);

// While the idle timer is on, the screen may dim and lock.
void setIdleTimer(bool on);
void hideStatusBar();
void enterImmersiveMode();
void vibrate();
int appBadge();
void setAppBadge(int number);

struct MemoryUse {
    std::size_t dataBytes = 0;
    std::size_t textureBytes = 0;
};

MemoryUse memoryUse();
// Drops the cached pictures and texts that nothing in the scene shows.
void releaseUnusedMemory();

}  // namespace engine
