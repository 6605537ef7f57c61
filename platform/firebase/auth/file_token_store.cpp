/*
 * Reads, replaces and deletes one file that holds an opaque value, opening it afresh on each call,
 * so the path is the sole state. A missing file means "nothing stored" to load and clear; other
 * failures they detect become an Error with Qt's text. No coroutine here awaits anything, so the
 * file work blocks the calling thread.
 */
#include "platform/firebase/auth/file_token_store.h"

#include "platform/errors/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vt::firebase {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

}  // namespace

FileTokenStore::FileTokenStore(QString path) : path_(std::move(path)) {}

QCoro::Task<std::optional<QByteArray>> FileTokenStore::load() {
  QFile file(path_);
  if (!file.exists()) co_return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(QStringLiteral("Session file unreadable: ") + file.errorString());
  }
  co_return file.readAll();
}

QCoro::Task<> FileTokenStore::save(QByteArray value) {
  const QFileInfo info(path_);
  QDir folder = info.absoluteDir();
  if (!folder.exists()) {
    if (!folder.mkpath(QStringLiteral("."))) {
      throw Error(QStringLiteral("Session folder cannot be created: ") + folder.path());
    }
    // A folder that existed before keeps its permissions, and so do parents that mkpath creates on
    // the way.
    QFile::setPermissions(folder.path(), kOwnerOnlyFolder);
  }
  QSaveFile file(path_);
  // The temporary file is restricted before the secret is written into it.
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) {
    throw Error(QStringLiteral("Session file cannot be written: ") + file.errorString());
  }
  // A short write counts as a failure. Until commit() renames the temporary file over the target,
  // the earlier value stays in place.
  if (file.write(value) != value.size() || !file.commit()) {
    throw Error(QStringLiteral("Session file cannot be written: ") + file.errorString());
  }
  co_return;
}

QCoro::Task<> FileTokenStore::clear() {
  QFile file(path_);
  if (file.exists() && !file.remove()) {
    throw Error(QStringLiteral("Session file cannot be removed: ") + file.errorString());
  }
  co_return;
}

}  // namespace vt::firebase
