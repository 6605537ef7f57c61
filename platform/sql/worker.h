#pragma once

#include "platform/async/mutex.h"

#include <atomic>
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

}  // namespace vt::sql::detail
