/*
 * Holds one entry per key, made of a single-shot timer, the newest action and a sequence number. A
 * timeout, flush and flushAll all end in fire, which removes the entry and then runs its action;
 * cancelling removes the entry without running it.
 */
#include "platform/async/debouncer.h"

#include "platform/async/task.h"

#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace vt {
namespace {

// A timer may be dropped from inside its own timeout: it is deleted on a later turn.
void deleteTimerLater(QTimer* timer) {
  timer->stop();
  timer->deleteLater();
}

void runAction(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (...) {
    reportUncaughtAsyncError(std::current_exception());
  }
}

}  // namespace

Debouncer::Debouncer(std::chrono::milliseconds delay) : delay_(delay) {}

Debouncer::~Debouncer() = default;

void Debouncer::schedule(const QString& key, std::function<void()> action) {
  schedule(key, delay_, std::move(action));
}

void Debouncer::schedule(const QString& key, std::chrono::milliseconds delay,
                         std::function<void()> action) {
  std::shared_ptr<Entry>& entry = entries_[key];
  // Only a key without an entry gets a new timer and sequence number. Scheduling A, B, then A
  // again keeps A at 0 and B at 1, so flushAll runs A first, with its second action.
  if (!entry) {
    std::unique_ptr<QTimer, void (*)(QTimer*)> timer(new QTimer(), &deleteTimerLater);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, key]() { fire(key); });
    entry = std::make_shared<Entry>(Entry{std::move(timer), {}, nextOrder_++});
  }
  entry->action = std::move(action);
  entry->timer->start(delay);
}

void Debouncer::fire(const QString& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  // The action is moved out and the entry erased before it runs, so an action that schedules its
  // own key creates a fresh entry instead of having it erased afterwards.
  std::function<void()> action = std::move(it.value()->action);
  entries_.erase(it);
  runAction(action);
}

void Debouncer::flush(const QString& key) { fire(key); }

void Debouncer::flushAll() {
  // The keys are copied because actions may change entries_ during the loop. A key that an earlier
  // action cancelled or flushed is then simply not found by fire.
  std::vector<std::pair<quint64, QString>> keys;
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
    keys.emplace_back(it.value()->order, it.key());
  std::sort(keys.begin(), keys.end());
  for (const auto& entry : keys) fire(entry.second);
}

void Debouncer::cancel(const QString& key) { entries_.remove(key); }

void Debouncer::cancelAll() { entries_.clear(); }

bool Debouncer::isPending(const QString& key) const { return entries_.contains(key); }

QStringList Debouncer::pendingKeys() const {
  std::vector<std::pair<quint64, QString>> keys;
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
    keys.emplace_back(it.value()->order, it.key());
  std::sort(keys.begin(), keys.end());
  QStringList result;
  for (const auto& entry : keys) result.append(entry.second);
  return result;
}

}  // namespace vt
