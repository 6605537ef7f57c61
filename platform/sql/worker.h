#pragma once

#include "platform/async/mutex.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace vt::sql::detail {

// One background thread that runs posted jobs one at a time, in the order they were posted.
// After each job it runs `afterEach` (also on the thread). Destruction runs the jobs already
// posted, then joins the thread.
//
// When the queue runs empty the thread keeps looking for a new job for a short while before it
// sleeps: a caller that awaits statements one after another then finds it awake.
class Worker {
 public:
  explicit Worker(std::function<void()> afterEach);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Queues `job`. Thread-safe. Returns false when the worker is stopping (the job is dropped).
  bool post(std::function<void()> job);

  // True when called on the worker's own thread (VT_ASSERT_WORKER_THREAD checks it).
  [[nodiscard]] bool onWorkerThread() const;

  // The worker whose thread calls (inside one of its jobs), or none on any other thread.
  [[nodiscard]] static const Worker* current();

 private:
  void loop();

  std::function<void()> afterEach_;
  Mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_ VT_GUARDED_BY(mutex_);
  std::atomic<bool> hasJobs_{false};
  bool stopping_ VT_GUARDED_BY(mutex_) = false;
  std::thread thread_;
};

// How a statement's result reaches the thread that awaits it. The awaiting thread first waits
// a few microseconds for the worker (most single statements finish in that time) and then
// resumes at once, without a round through its event loop; past that it gives up and the worker
// posts the result to its event loop. Exactly one side wins the hand-over.
class HandOver {
 public:
  // On the awaiting thread: true when the worker finished within `spin` (resume now), false
  // when the result will come through the event loop.
  [[nodiscard]] bool waitBriefly(std::chrono::microseconds spin);
  // On the worker, once the result is stored: true when the awaiting thread takes it itself,
  // false when the worker must post it.
  [[nodiscard]] bool finish();

 private:
  enum : int { kWaiting = 0, kFinished = 1, kGaveUp = 2 };
  std::atomic<int> phase_{kWaiting};
};

}  // namespace vt::sql::detail
