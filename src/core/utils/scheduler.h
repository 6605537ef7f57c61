#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace vt {

// Keyed single-shot timers for coalescing work (the tile refresh, the near-term calendar export):
// `schedule` replaces the key's pending action and restarts its timer, so the latest action runs
// once, `delay` after the last call for that key. The app uses TimerScheduler (event-loop
// timers); tests drive a manual scheduler together with a Clock::Override.
//
// An action runs after the scheduler has forgotten it, so it may schedule or cancel any key. An
// exception escaping an action goes to the uncaught-asynchronous-error handler. UI thread only.
class Scheduler {
 public:
  Scheduler() = default;
  virtual ~Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  virtual void schedule(const QString& key, std::chrono::milliseconds delay,
                        std::function<void()> action) = 0;
  // Drops the key's pending action (nothing when none is pending).
  virtual void cancel(const QString& key) = 0;
  [[nodiscard]] virtual bool isPending(const QString& key) const = 0;
};

// The app's scheduler: event-loop timers (one Debouncer). Non-copyable.
class TimerScheduler final : public Scheduler {
 public:
  TimerScheduler();
  ~TimerScheduler() override;

  void schedule(const QString& key, std::chrono::milliseconds delay,
                std::function<void()> action) override;
  void cancel(const QString& key) override;
  [[nodiscard]] bool isPending(const QString& key) const override;

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace vt
