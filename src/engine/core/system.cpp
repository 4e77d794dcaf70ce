/*
 * Answers the game's questions about device, time and memory from the engine that exists, and
 * keeps its listeners there. What needs the platform goes to a function in the setup, and does
 * nothing when that is empty.
 */
#include "engine/system.h"

#include <ctime>

#include "engine/core/engine.h"
#include "engine/dialogs.h"

namespace engine {

const DeviceInfo& deviceInfo() { return Engine::current().setup.device; }

std::int64_t secondsSinceEpoch() {
    const auto& calendar = Engine::current().setup.calendar;
    return calendar ? calendar() : std::time(nullptr);
}

LocalTime localTime() {
    // Goes through secondsSinceEpoch(), so a calendar in the setup changes the local time too.
    const std::time_t seconds = secondsSinceEpoch();
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

// Replaces the previous listener; an empty one is allowed, as announce() tests it before the call.
void setSystemEventListener(std::function<void(SystemEvent)> listener) {
    Engine::current().systemEventListener = std::move(listener);
}

void setMemoryWarningListener(std::function<void()> listener) {
    Engine::current().memoryWarningListener = std::move(listener);
}

void setIdleTimer(bool on) {
    if (const auto& set = Engine::current().setup.setIdleTimer) set(on);
}

void openWebPage(const std::string& url) {
    if (const auto& open = Engine::current().setup.openWebPage) open(url);
}

// A desktop has no status bar or system bars over the window, and no motor.
void hideStatusBar() {}
void enterImmersiveMode() {}
void vibrate() {}

// The number is only kept in the engine, so it starts at 0 in each run.
int appBadge() { return Engine::current().appBadge; }
void setAppBadge(int number) { Engine::current().appBadge = number; }

MemoryUse memoryUse() { return Engine::current().memoryUse(); }
void releaseUnusedMemory() { Engine::current().releaseUnusedMemory(); }

}  // namespace engine
