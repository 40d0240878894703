/*
 * Callers queue jobs under the mutex, and one thread takes them out oldest first and runs them
 * with the mutex released.
 */
#include "platform/WorkerThread.h"

namespace platform {

WorkerThread::WorkerThread()
    : thread_([this](const std::stop_token& stop) {
          while (const auto job = waitForJob(stop)) {
              job();
          }
      }) {}

void WorkerThread::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

std::function<void()> WorkerThread::waitForJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still answers true while jobs remain, so the queue drains before
    // the loop ends.
    if (!posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        return nullptr;
    }
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace platform
