// Reads the device into the saved record, and answers what its system tells the game.
#pragma once

#include <cstdint>
#include <string>

namespace game {

void system_initialize();
void getDeviceDetails();
void getCurrentDeviceID();

// Whole seconds since 1970.
std::int64_t getDateTimeValue();

// Suspend, resume and low memory; once for the process.
void listenToSystem();
std::string showMemoryInfo();

}  // namespace game
