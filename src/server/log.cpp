/*
 * Writes a problem as one line with its UTC time, under a lock that also guards the memory of the
 * last message.
 */
#include "server/log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace server {

void logProblem(std::string_view message) {
    constexpr std::time_t quietSeconds = 60;
    static std::mutex mutex;
    static std::string lastMessage;
    static std::time_t lastTime = 0;

    const std::lock_guard lock(mutex);
    const std::time_t now = std::time(nullptr);
    // A dropped repeat leaves lastTime alone, so a lasting fault shows again after 60 seconds.
    if (message == lastMessage && now - lastTime < quietSeconds) return;
    lastMessage = message;
    lastTime = now;
    // Not fmt::print, which throws when the log cannot be written.
    std::fputs(fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(now), message).c_str(), stderr);
}

}  // namespace server
