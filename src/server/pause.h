// The rest between two rounds of a background thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace server {

// False, and at once, when the thread is asked to stop.
[[nodiscard]] inline bool pauseFor(std::chrono::steady_clock::duration time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace server
