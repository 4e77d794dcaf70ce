// The language of `sarelune-drive`: one command a line, such as "wait 500" or "tap-text Play".
#pragma once

#include <string>

#include "drive/driver.h"

namespace drive {

// The answer is one line: "ok", "error: WHY", or JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace drive
