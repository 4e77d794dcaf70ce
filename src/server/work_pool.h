// A few threads that carry out jobs in the order given. The event loops hand them what may block.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkPool {
public:
    explicit WorkPool(unsigned threads);
    // Carries out the jobs that are waiting, then returns.
    ~WorkPool();

    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace server
