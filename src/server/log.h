// The operator's log, on standard error. No URL, id or address of a player may go into it.
#pragma once

#include <string_view>

namespace server {

// A message that repeats the last within a minute is left out, so that an outage does not flood the log.
void logProblem(std::string_view message);

}  // namespace server
