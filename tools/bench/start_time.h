// How long the game takes to appear. The bench starts itself anew for this, so that loading the program and
// its libraries counts too.
#pragma once

#include <filesystem>
#include <string_view>

namespace bench {

// With a documents folder after it, this makes the bench call showFirstFrame and end.
inline constexpr std::string_view firstFrameOption = "--first-frame";

// The median time from starting a process to the finished first frame of its splash screen.
double measureStart();

// Starts the game, draws that frame, and prints the time at which it was finished.
void showFirstFrame(const std::filesystem::path& documents);

}  // namespace bench
