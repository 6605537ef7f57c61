/*
 * Reads the time from a replaceable function, falling back to the system clock when it is empty.
 * An Override installs its own function and puts the previous one back when destroyed.
 */
#include "core/utils/clock.h"
#include "platform/async/mutex.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace vt {

namespace {

Mutex& sourceMutex() {
  static Mutex m;
  return m;
}

// Empty means the system clock.
std::function<qint64()>& source() {
  static std::function<qint64()> s;
  return s;
}

qint64 systemMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

qint64 currentMicros() {
  // Copied under the lock but called after it is released, so the source never runs with the mutex
  // held.
  std::function<qint64()> s;
  {
    const MutexLock lock(sourceMutex());
    s = source();
  }
  return s ? s() : systemMicros();
}

}  // namespace

DateTime Clock::now() { return DateTime::fromMicrosecondsSinceEpoch(currentMicros(), false); }

DateTime Clock::nowUtc() { return DateTime::fromMicrosecondsSinceEpoch(currentMicros(), true); }

struct Clock::Override::State {
  std::atomic<qint64> micros{0};
};

Clock::Override::Override(const DateTime& instant) : state_(std::make_shared<State>()) {
  state_->micros = instant.microsecondsSinceEpoch();
  const MutexLock lock(sourceMutex());
  previous_ = source();
  // Captures the shared state, not the Override, so a copy of this function still running on
  // another thread outlives the Override's destruction.
  source() = [state = state_]() { return state->micros.load(); };
}

Clock::Override::~Override() {
  {
    const MutexLock lock(sourceMutex());
    source() = previous_;
  }
}

void Clock::Override::set(const DateTime& instant) {
  state_->micros = instant.microsecondsSinceEpoch();
}

// An atomic addition, so concurrent advances are not lost; a negative amount moves the time back.
void Clock::Override::advanceMicroseconds(qint64 micros) { state_->micros += micros; }

}  // namespace vt
