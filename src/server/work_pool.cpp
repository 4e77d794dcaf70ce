/*
 * Runs posted jobs on a fixed number of threads that share one queue. Stopping first closes the
 * queue to new jobs, then lets the threads empty it and joins them.
 */
#include "server/work_pool.h"

namespace server {

WorkPool::WorkPool(unsigned threads) {
    for (unsigned index = 0; index < threads; ++index)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void WorkPool::stop() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

bool WorkPool::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (isStopping_) return false;
        jobs_.push_back(std::move(job));
    }
    arrived_.notify_one();
    return true;
}

void WorkPool::work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, stop, [this] { return !jobs_.empty(); });
            // A stop request ends the wait too, but a thread leaves only when no job remains.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so that others can post and take jobs meanwhile.
        job();
    }
}

}  // namespace server
