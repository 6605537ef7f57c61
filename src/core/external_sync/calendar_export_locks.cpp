/*
 * Grants a key to one coroutine at a time. A key is held exactly while it has an entry in the map:
 * awaiting an acquire either adds that entry at once or queues the coroutine in it. Both paths end
 * in a Held, whose destruction passes the key to the next waiter or erases the entry.
 */
#include "core/external_sync/calendar_export_locks.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace vt {

CalendarExportLocks::Held::Held(std::shared_ptr<CalendarExportLocks*> owner, QString key)
    : owner_(std::move(owner)), key_(std::move(key)) {}

CalendarExportLocks::Held::Held(Held&& other) noexcept
    : owner_(std::move(other.owner_)), key_(std::move(other.key_)) {
  other.owner_.reset();
}

CalendarExportLocks::Held& CalendarExportLocks::Held::operator=(Held&& other) noexcept {
  if (this != &other) {
    // The key held so far is given up first; overwriting it would leave its entry in place and its
    // waiters stuck.
    release();
    owner_ = std::move(other.owner_);
    key_ = std::move(other.key_);
    other.owner_.reset();
  }
  return *this;
}

CalendarExportLocks::Held::~Held() { release(); }

void CalendarExportLocks::Held::release() {
  if (owner_ && *owner_) (*owner_)->release(key_);
  owner_.reset();
}

CalendarExportLocks::CalendarExportLocks() : self_(std::make_shared<CalendarExportLocks*>(this)) {}

// Held objects share this pointer cell, so one destroyed later finds null and skips its release.
CalendarExportLocks::~CalendarExportLocks() { *self_ = nullptr; }

const std::shared_ptr<CalendarExportLocks>& CalendarExportLocks::shared() {
  static const auto instance = std::make_shared<CalendarExportLocks>();
  return instance;
}

CalendarExportLocks::Acquire CalendarExportLocks::acquire(QString key) {
  return Acquire(this, std::move(key));
}

void CalendarExportLocks::release(const QString& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  if (it->waiters.empty()) {
    entries_.erase(it);
    return;
  }
  // The key passes straight to the first waiter; it stays held meanwhile.
  const std::coroutine_handle<> next = it->waiters.front();
  it->waiters.pop_front();
  // Queued, so that the next coroutine does not run inside the destructor that releases the key.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [next]() { next.resume(); }, Qt::QueuedConnection);
}

bool CalendarExportLocks::Acquire::await_ready() {
  if (locks_->entries_.contains(key_)) return false;
  locks_->entries_.insert(key_, Entry{});
  return true;
}

void CalendarExportLocks::Acquire::await_suspend(std::coroutine_handle<> handle) {
  locks_->entries_[key_].waiters.push_back(handle);
}

CalendarExportLocks::Held CalendarExportLocks::Acquire::await_resume() {
  return Held(locks_->self_, key_);
}

}  // namespace vt
