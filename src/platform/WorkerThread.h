#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Does jobs in the order they were posted, on a thread of its own. Its destructor waits for all of them.
class WorkerThread {
public:
    WorkerThread();

    void post(std::function<void()> job);

private:
    /// Empty once a stop is asked for and no job is left.
    std::function<void()> waitForJob(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_;
};

}  // namespace platform
