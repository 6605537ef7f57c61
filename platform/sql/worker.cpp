#include "platform/sql/worker.h"

#include <chrono>

namespace vt::sql::detail {
namespace {

// How long an idle worker looks for the next job before it sleeps.
constexpr auto kSpinBeforeSleep = std::chrono::microseconds(100);

// Tells the processor that this is a spin loop (no system call: yielding to the scheduler
// would give the core away for a whole time slice on a busy machine).
inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

Worker::Worker(std::function<void()> afterEach)
    : afterEach_(std::move(afterEach)), thread_([this]() { loop(); }) {}

Worker::~Worker() {
  {
    const MutexLock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool Worker::post(std::function<void()> job) {
  {
    const MutexLock lock(mutex_);
    if (stopping_) return false;
    jobs_.push_back(std::move(job));
    hasJobs_.store(true, std::memory_order_release);
  }
  wake_.notify_one();
  return true;
}

bool Worker::onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

namespace {
thread_local const Worker* currentWorker = nullptr;
}  // namespace

const Worker* Worker::current() { return currentWorker; }

void Worker::loop() {
  currentWorker = this;
  for (;;) {
    std::function<void()> job;
    if (!hasJobs_.load(std::memory_order_acquire)) {
      const auto until = std::chrono::steady_clock::now() + kSpinBeforeSleep;
      while (!hasJobs_.load(std::memory_order_acquire) &&
             std::chrono::steady_clock::now() < until) {
        relax();
      }
    }
    {
      MutexLock lock(mutex_);
      lock.wait(wake_, [this]() VT_REQUIRES(mutex_) { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      if (jobs_.empty()) hasJobs_.store(false, std::memory_order_relaxed);
    }
    job();
    if (afterEach_) afterEach_();
  }
}

bool HandOver::waitBriefly(std::chrono::microseconds spin) {
  const auto until = std::chrono::steady_clock::now() + spin;
  while (phase_.load(std::memory_order_acquire) == kWaiting &&
         std::chrono::steady_clock::now() < until) {
    relax();
  }
  int expected = kWaiting;
  if (phase_.compare_exchange_strong(expected, kGaveUp, std::memory_order_acq_rel)) return false;
  return true;  // finished meanwhile
}

bool HandOver::finish() {
  int expected = kWaiting;
  return phase_.compare_exchange_strong(expected, kFinished, std::memory_order_acq_rel);
}

}  // namespace vt::sql::detail
