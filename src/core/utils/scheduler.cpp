/*
 * Forwards keyed timer calls to one Debouncer kept behind a private struct.
 */
#include "core/utils/scheduler.h"

#include "platform/async/debouncer.h"

namespace vt {

struct TimerScheduler::Private {
  // The zero is only a default; each schedule call passes its own delay.
  Debouncer debouncer{std::chrono::milliseconds(0)};
};

TimerScheduler::TimerScheduler() : d_(std::make_unique<Private>()) {}

// Defaulted here because unique_ptr can delete Private only where its type is complete.
TimerScheduler::~TimerScheduler() = default;

void TimerScheduler::schedule(const QString& key, std::chrono::milliseconds delay,
                              std::function<void()> action) {
  d_->debouncer.schedule(key, delay, std::move(action));
}

void TimerScheduler::cancel(const QString& key) { d_->debouncer.cancel(key); }

bool TimerScheduler::isPending(const QString& key) const { return d_->debouncer.isPending(key); }

}  // namespace vt
