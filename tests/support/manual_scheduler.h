#pragma once

#include "core/utils/clock.h"
#include "core/utils/scheduler.h"
#include "platform/async/task.h"

#include <QCoreApplication>
#include <QHash>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>

namespace vt::test {

// A Scheduler whose time moves only when the test says so, together with a Clock::Override:
// advance() runs every action that falls due on the way, in due order (ties in scheduling
// order), with the clock set to its due time, and lets the event loop run after each action so
// that the work it started can go on. UI thread only.
class ManualScheduler final : public Scheduler {
 public:
  explicit ManualScheduler(Clock::Override* clock = nullptr) : clock_(clock) {}

  void schedule(const QString& key, std::chrono::milliseconds delay,
                std::function<void()> action) override {
    entries_[key] = Entry{nowMs_ + delay.count(), nextOrder_++, std::move(action)};
  }
  void cancel(const QString& key) override { entries_.remove(key); }
  [[nodiscard]] bool isPending(const QString& key) const override { return entries_.contains(key); }

  void advance(std::chrono::milliseconds by) {
    const std::int64_t until = nowMs_ + by.count();
    for (;;) {
      QString next;
      std::int64_t dueAt = std::numeric_limits<std::int64_t>::max();
      std::uint64_t order = std::numeric_limits<std::uint64_t>::max();
      for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const Entry& e = it.value();
        if (e.dueAt < dueAt || (e.dueAt == dueAt && e.order < order)) {
          next = it.key();
          dueAt = e.dueAt;
          order = e.order;
        }
      }
      if (next.isNull() || dueAt > until) break;
      moveTo(dueAt);
      std::function<void()> action = entries_.take(next).action;
      try {
        action();
      } catch (...) {
        reportUncaughtAsyncError(std::current_exception());
      }
      QCoreApplication::processEvents();
    }
    moveTo(until);
  }

  [[nodiscard]] int pendingCount() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] std::int64_t elapsedMs() const { return nowMs_; }

 private:
  struct Entry {
    std::int64_t dueAt = 0;
    std::uint64_t order = 0;
    std::function<void()> action;
  };

  void moveTo(std::int64_t ms) {
    if (clock_ && ms > nowMs_) clock_->advanceMicroseconds((ms - nowMs_) * 1000);
    nowMs_ = ms;
  }

  Clock::Override* clock_;
  QHash<QString, Entry> entries_;
  std::int64_t nowMs_ = 0;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace vt::test
