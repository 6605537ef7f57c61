#pragma once

#include "platform/async/thread_annotations.h"

#include <condition_variable>
#include <mutex>

namespace vt {

// The project's one mutex type: a std::mutex that the thread-safety annotations know as a lock.
// Lock it with MutexLock. Not recursive, not copyable.
class VT_CAPABILITY("mutex") Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() VT_ACQUIRE() { mutex_.lock(); }
  void unlock() VT_RELEASE() { mutex_.unlock(); }

 private:
  friend class MutexLock;
  std::mutex mutex_;
};

// Holds `mutex` from construction to destruction:
//   const MutexLock lock(mutex_);
class VT_SCOPED_CAPABILITY MutexLock {
 public:
  explicit MutexLock(Mutex& mutex) VT_ACQUIRE(mutex) : lock_(mutex.mutex_) {}
  ~MutexLock() VT_RELEASE() {}
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;

  // Releases the mutex while it waits on `condition` until `ready()` is true (checked with the
  // mutex held), then holds it again.
  template <typename Predicate>
  void wait(std::condition_variable& condition, Predicate ready) {
    condition.wait(lock_, std::move(ready));
  }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace vt
