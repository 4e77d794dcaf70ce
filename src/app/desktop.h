// The game in its window.
#pragma once

#include "app/command_line.h"

namespace app {

// Returns the exit code when the window is closed.
int runInWindow(Program program, int argc, const char* const* argv);

}  // namespace app
