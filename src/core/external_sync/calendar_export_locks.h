#pragma once

#include <QHash>
#include <QString>

#include <coroutine>
#include <deque>
#include <memory>

namespace vt {

// Asynchronous locks by key, first come first served. The calendar export takes one per block
// ("block/" + id) around each export, so the decorator's delayed export and a queue flush never
// export the same block at once, and one for the whole flush ("flush"), so flushes run one after
// another. One process-wide instance (shared()) serves every adapter and worker.
//
// UI thread only. A waiter is resumed on a later turn of the event loop once the holder releases.
class CalendarExportLocks {
 public:
  // Holds a key until destroyed (or moved from). Must not outlive the locks object.
  class Held {
   public:
    Held() = default;
    Held(Held&& other) noexcept;
    Held& operator=(Held&& other) noexcept;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held();

   private:
    friend class CalendarExportLocks;
    Held(std::shared_ptr<CalendarExportLocks*> owner, QString key);
    void release();
    std::shared_ptr<CalendarExportLocks*> owner_;
    QString key_;
  };

  class Acquire;

  CalendarExportLocks();
  ~CalendarExportLocks();
  CalendarExportLocks(const CalendarExportLocks&) = delete;
  CalendarExportLocks& operator=(const CalendarExportLocks&) = delete;

  [[nodiscard]] static const std::shared_ptr<CalendarExportLocks>& shared();

  // Completes once `key` is held by the caller.
  [[nodiscard]] Acquire acquire(QString key);
  [[nodiscard]] bool isHeld(const QString& key) const { return entries_.contains(key); }

  static QString blockKey(const QString& blockId) { return QStringLiteral("block/") + blockId; }
  static QString flushKey() { return QStringLiteral("flush"); }

 private:
  struct Entry {
    std::deque<std::coroutine_handle<>> waiters;
  };
  void release(const QString& key);

  QHash<QString, Entry> entries_;
  std::shared_ptr<CalendarExportLocks*> self_;
};

class CalendarExportLocks::Acquire {
 public:
  Acquire(CalendarExportLocks* locks, QString key) : locks_(locks), key_(std::move(key)) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<> handle);
  Held await_resume();

 private:
  CalendarExportLocks* locks_;
  QString key_;
};

}  // namespace vt
