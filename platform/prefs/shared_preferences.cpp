#include "platform/prefs/shared_preferences.h"

#include "platform/async/background.h"
#include "platform/async/mutex.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <limits>

namespace vt {

// Shared with the pool thread: serialises this store's file updates.
struct SharedPreferences::Writer {
  Mutex mutex;
};

// One change of the store, applied to the file's current content when it is written: another
// process (or another store on the same file) may have changed other keys since this store read
// the file, and those must survive.
struct SharedPreferences::Change {
  enum class Kind { set, remove, clear };
  Kind kind = Kind::set;
  std::string key;
  Json value;
};

namespace {

std::string keyOf(const QString& key) { return key.toStdString(); }

struct Loaded {
  Json values = Json::object();
  QString problem;
};

// True when the lists and maps of the JSON text `bytes` nest deeper than `limit`. Brackets inside
// texts are skipped; the text need not be valid JSON.
bool nestsDeeperThan(const QByteArray& bytes, int limit) {
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  for (const char c : bytes) {
    if (inText) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Loaded readFile(const QString& path) {
  Loaded loaded;
  QFile file(path);
  if (!file.exists()) return loaded;
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(
        QStringLiteral("SharedPreferences: cannot read %1: %2").arg(path, file.errorString()));
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw Error(
        QStringLiteral("SharedPreferences: cannot read %1: %2").arg(path, file.errorString()));
  }
  // Copying and writing a value recurse once per level: a deeply nested file is refused before
  // it is parsed.
  Json parsed = nestsDeeperThan(bytes, SharedPreferences::kMaxNestingDepth)
                    ? Json()
                    : Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (parsed.is_object()) {
    loaded.values = std::move(parsed);
  } else {
    loaded.problem = QStringLiteral("SharedPreferences: ignoring unreadable file ") + path;
  }
  return loaded;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  // QSaveFile writes a temporary file beside the target, syncs it and renames it over the target.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw Error(
        QStringLiteral("SharedPreferences: cannot write %1: %2").arg(path, file.errorString()));
  }
}

void makeFolderOf(const QString& path) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    throw Error(QStringLiteral("SharedPreferences: cannot create folder ") + info.absolutePath());
  }
}

// How long a writer waits for another process's update of the same file.
constexpr int kFileLockTimeoutMs = 10000;

}  // namespace

QString SharedPreferences::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Vantrel/shared_preferences.json");
}

QCoro::Task<std::shared_ptr<SharedPreferences>> SharedPreferences::open(QString path) {
  if (path.isEmpty()) path = defaultPath();
  auto read = [path]() { return readFile(path); };
  Loaded loaded = co_await runInBackground(std::move(read));
  if (!loaded.problem.isEmpty()) log::debug(loaded.problem);
  co_return std::shared_ptr<SharedPreferences>(
      new SharedPreferences(path, std::move(loaded.values)));
}

SharedPreferences::SharedPreferences(QString path, Json values)
    : path_(std::move(path)),
      values_(std::move(values)),
      writer_(std::make_shared<Writer>()),
      pool_(std::make_unique<QThreadPool>()) {
  pool_->setMaxThreadCount(1);
}

SharedPreferences::~SharedPreferences() { pool_->waitForDone(); }

std::optional<bool> SharedPreferences::getBool(const QString& key) const {
  const auto it = values_.find(keyOf(key));
  if (it == values_.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

std::optional<std::int64_t> SharedPreferences::getInt(const QString& key) const {
  const auto it = values_.find(keyOf(key));
  if (it == values_.end()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (!it->is_number_integer()) return std::nullopt;
  return it->get<std::int64_t>();
}

std::optional<QString> SharedPreferences::getString(const QString& key) const {
  const auto it = values_.find(keyOf(key));
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

bool SharedPreferences::containsKey(const QString& key) const {
  return values_.contains(keyOf(key));
}

QStringList SharedPreferences::keys() const {
  QStringList result;
  for (const auto& item : values_.items()) result.append(QString::fromStdString(item.key()));
  return result;
}

QCoro::Task<> SharedPreferences::setBool(QString key, bool value) {
  values_[keyOf(key)] = value;
  Change change{Change::Kind::set, keyOf(key), value};
  co_await persist(std::move(change));
}

QCoro::Task<> SharedPreferences::setInt(QString key, std::int64_t value) {
  values_[keyOf(key)] = value;
  Change change{Change::Kind::set, keyOf(key), value};
  co_await persist(std::move(change));
}

QCoro::Task<> SharedPreferences::setString(QString key, QString value) {
  values_[keyOf(key)] = value.toStdString();
  Change change{Change::Kind::set, keyOf(key), value.toStdString()};
  co_await persist(std::move(change));
}

QCoro::Task<> SharedPreferences::remove(QString key) {
  if (values_.erase(keyOf(key)) == 0) co_return;
  Change change{Change::Kind::remove, keyOf(key), Json()};
  co_await persist(std::move(change));
}

QCoro::Task<> SharedPreferences::clear() {
  values_ = Json::object();
  Change change{Change::Kind::clear, {}, Json()};
  co_await persist(std::move(change));
}

QCoro::Task<> SharedPreferences::persist(Change change) {
  // What this store holds now: the content written where the file is missing or unreadable.
  Json snapshot = values_;
  std::shared_ptr<Writer> writer = writer_;
  QString path = path_;
  auto write = [writer, path, snapshot = std::move(snapshot), change = std::move(change)]() {
    const MutexLock lock(writer->mutex);
    makeFolderOf(path);
    // Another process may update the same file: read, change and write it under a file lock,
    // so that a key this store did not change keeps the other's value.
    QLockFile fileLock(path + QStringLiteral(".lock"));
    fileLock.setStaleLockTime(kFileLockTimeoutMs * 3);
    if (!fileLock.tryLock(kFileLockTimeoutMs)) {
      throw Error(QStringLiteral("SharedPreferences: cannot lock ") + path);
    }
    Json content = snapshot;
    if (QFileInfo::exists(path)) {
      try {
        Loaded current = readFile(path);
        if (current.problem.isEmpty()) content = std::move(current.values);
      } catch (const Error&) {
        // Unreadable: this store's content replaces it.
      }
    }
    switch (change.kind) {
      case Change::Kind::set:
        content[change.key] = change.value;
        break;
      case Change::Kind::remove:
        content.erase(change.key);
        break;
      case Change::Kind::clear:
        content = Json::object();
        break;
    }
    const std::string text = content.dump();
    writeFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  };
  co_await runInBackground(std::move(write), pool_.get());
}

}  // namespace vt
