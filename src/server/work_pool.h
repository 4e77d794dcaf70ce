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
    ~WorkPool() { stop(); }

    // False once stop() has begun: the job will not be carried out.
    [[nodiscard]] bool post(std::function<void()> job);
    // Carries out the jobs that are waiting, then returns.
    void stop();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::function<void()>> jobs_;
    bool isStopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace server
