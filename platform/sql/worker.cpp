#include "platform/sql/worker.h"

namespace vt::sql::detail {

Worker::Worker(std::function<void()> afterEach)
    : afterEach_(std::move(afterEach)), thread_([this]() { loop(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool Worker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

bool Worker::onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

void Worker::loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this]() { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
    if (afterEach_) afterEach_();
  }
}

}  // namespace vt::sql::detail
