#include "platform/prefs/shared_preferences.h"

#include "platform/async/background.h"
#include "platform/async/mutex.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <limits>
#include <mutex>

namespace vt {

// Shared with the pool thread: the generation of the newest content already on disk, so an
// older snapshot never overwrites a newer one.
struct SharedPreferences::Writer {
  Mutex mutex;
  std::uint64_t written = 0;
  std::uint64_t next = 0;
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
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    throw Error(QStringLiteral("SharedPreferences: cannot create folder ") + info.absolutePath());
  }
  // QSaveFile writes a temporary file beside the target, syncs it and renames it over the target.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw Error(
        QStringLiteral("SharedPreferences: cannot write %1: %2").arg(path, file.errorString()));
  }
}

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
  co_await persist();
}

QCoro::Task<> SharedPreferences::setInt(QString key, std::int64_t value) {
  values_[keyOf(key)] = value;
  co_await persist();
}

QCoro::Task<> SharedPreferences::setString(QString key, QString value) {
  values_[keyOf(key)] = value.toStdString();
  co_await persist();
}

QCoro::Task<> SharedPreferences::remove(QString key) {
  if (values_.erase(keyOf(key)) == 0) co_return;
  co_await persist();
}

QCoro::Task<> SharedPreferences::clear() {
  values_ = Json::object();
  co_await persist();
}

QCoro::Task<> SharedPreferences::persist() {
  const std::uint64_t generation = ++writer_->next;
  const std::string text = values_.dump();
  QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  std::shared_ptr<Writer> writer = writer_;
  QString path = path_;
  auto write = [writer, path, bytes, generation]() {
    const MutexLock lock(writer->mutex);
    if (generation <= writer->written) return;
    writeFile(path, bytes);
    writer->written = generation;
  };
  co_await runInBackground(std::move(write), pool_.get());
}

}  // namespace vt
