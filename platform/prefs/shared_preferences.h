#pragma once

#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QThreadPool;

namespace vt {

// The persistent key-value preference store: booleans, 64-bit integers and texts, kept in one
// compact JSON file. The whole file is read once by `open`; reads are then served from memory.
// Every change updates memory at once (later reads see it immediately) and is then applied to the
// file on a background thread: under a lock file beside it ("<file>.lock"), the file's current
// content is read, the one changed key set or removed, and the result written atomically (a
// temporary file renamed over the old one), so the file always holds either the old or the new
// content, and a key that another process (or another store on the same file) wrote meanwhile
// is kept. Where the file is missing or unreadable, this store's whole content is written. The
// task of a change completes when that write has finished, and fails with vt::Error when it
// could not be written; the change stays in memory either way. Concurrent writes land in the
// order of the changes. Changes made by others are not read back into memory.
//
// A value of another type than the one asked for reads as absent (getBool of a text is empty).
//
// Thread: UI thread only. Non-copyable; shared by everyone through the shared_ptr that `open`
// returns. Destroying the store waits for a write still running.
class SharedPreferences {
 public:
  // The store's file in the user's configuration folder.
  [[nodiscard]] static QString defaultPath();

  // Reads the store from `path` (defaultPath() when empty). A missing file gives an empty store;
  // a file that is not a JSON object, or whose lists and maps nest deeper than
  // kMaxNestingDepth, is logged and read as empty (the next change replaces it). Fails with
  // vt::Error when the file exists but cannot be read.
  [[nodiscard]] static QCoro::Task<std::shared_ptr<SharedPreferences>> open(QString path = {});

  // The deepest nesting of lists and maps a readable file has; the top-level map is level 1.
  static constexpr int kMaxNestingDepth = 64;

  ~SharedPreferences();
  SharedPreferences(const SharedPreferences&) = delete;
  SharedPreferences& operator=(const SharedPreferences&) = delete;

  [[nodiscard]] std::optional<bool> getBool(const QString& key) const;
  [[nodiscard]] std::optional<std::int64_t> getInt(const QString& key) const;
  [[nodiscard]] std::optional<QString> getString(const QString& key) const;

  [[nodiscard]] bool containsKey(const QString& key) const;
  // Every stored key, in the order the keys were first written.
  [[nodiscard]] QStringList keys() const;

  [[nodiscard]] QCoro::Task<> setBool(QString key, bool value);
  [[nodiscard]] QCoro::Task<> setInt(QString key, std::int64_t value);
  [[nodiscard]] QCoro::Task<> setString(QString key, QString value);
  // Removing an absent key completes without writing.
  [[nodiscard]] QCoro::Task<> remove(QString key);
  [[nodiscard]] QCoro::Task<> clear();

  [[nodiscard]] const QString& path() const { return path_; }

 private:
  struct Writer;
  struct Change;

  SharedPreferences(QString path, Json values);
  [[nodiscard]] QCoro::Task<> persist(Change change);

  QString path_;
  Json values_;
  std::shared_ptr<Writer> writer_;
  std::unique_ptr<QThreadPool> pool_;
};

}  // namespace vt
