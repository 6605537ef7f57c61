#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace vt {

// Coalesces bursts per key with single-shot timers: `schedule` (re)starts the key's timer, and
// the key's latest action runs once, `delay` after the last call for that key. Keys are
// independent (one timer per week and section, per document, per block, ...).
//
// An action runs without the debouncer's involvement afterwards: it may schedule, flush or
// cancel any key, or destroy the debouncer. An exception escaping an action goes to the
// uncaught-asynchronous-error handler. Destroying the debouncer drops pending actions without
// running them (call flushAll first to write them). UI thread only; non-copyable.
class Debouncer {
 public:
  explicit Debouncer(std::chrono::milliseconds delay);
  ~Debouncer();
  Debouncer(const Debouncer&) = delete;
  Debouncer& operator=(const Debouncer&) = delete;

  // Replaces the key's pending action with `action` and restarts its timer.
  void schedule(const QString& key, std::function<void()> action);
  // The same with a delay of its own for this call.
  void schedule(const QString& key, std::chrono::milliseconds delay, std::function<void()> action);

  // Runs the key's pending action now (nothing when none is pending).
  void flush(const QString& key);
  // Runs every pending action now, in the order their keys were first scheduled.
  void flushAll();
  // Drops the key's pending action.
  void cancel(const QString& key);
  void cancelAll();

  [[nodiscard]] bool isPending(const QString& key) const;
  [[nodiscard]] QStringList pendingKeys() const;
  [[nodiscard]] std::chrono::milliseconds delay() const { return delay_; }

 private:
  struct Entry {
    std::unique_ptr<QTimer, void (*)(QTimer*)> timer;
    std::function<void()> action;
    quint64 order;
  };

  void fire(const QString& key);

  std::chrono::milliseconds delay_;
  QHash<QString, std::shared_ptr<Entry>> entries_;
  quint64 nextOrder_ = 0;
};

}  // namespace vt
