#include "core/theme/app_fonts.h"

#include "core/utils/mapped_file_range.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <QFile>
#include <QSet>

#include <future>
#include <mutex>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace vt {
namespace {

QString& assetFolderOverride() {
  static QString folder;
  return folder;
}

// The registration: done (count >= 0), running on its own thread (pending), or not begun.
struct Registration {
  std::mutex mutex;
  int count = -1;
  std::future<int> pending;
};

Registration& registration() {
  static Registration state;
  return state;
}

// Safe on any thread: the font database locks itself.
int registerFiles(const QStringList& paths) {
  int count = 0;
  for (const QString& path : paths) {
    // A file path (not a resource) lets the font database read the file lazily.
    if (QFontDatabase::addApplicationFont(path) < 0) {
      log::debug(QStringLiteral("AppFonts: cannot load ") + path);
      continue;
    }
    ++count;
  }
  return count;
}

QStringList bundledFontPaths() {
  QStringList paths;
  for (const QString& file : AppFonts::bundledFontFiles()) paths << AppFonts::fontFilePath(file);
  return paths;
}

}  // namespace

QString AppFonts::assetFolder() {
  if (!assetFolderOverride().isEmpty()) return assetFolderOverride();
  const QString beside =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app_assets"));
  if (QFileInfo(beside + QStringLiteral("/fonts")).isDir()) return beside;
#ifdef VT_BUILD_APP_ASSETS_DIR
  return QStringLiteral(VT_BUILD_APP_ASSETS_DIR);
#else
  return beside;
#endif
}

void AppFonts::setAssetFolder(const QString& folder) { assetFolderOverride() = folder; }

QString AppFonts::fontFilePath(const QString& fileName) {
  return QDir(assetFolder()).filePath(QStringLiteral("fonts/") + fileName);
}

const QStringList& AppFonts::bundledFontFiles() {
  static const QStringList files = {
      QStringLiteral("NotoSansKR-Regular.ttf"),  QStringLiteral("NotoSansKR-Medium.ttf"),
      QStringLiteral("NotoSansKR-SemiBold.ttf"), QStringLiteral("NotoSansKR-Bold.ttf"),
      QStringLiteral("NotoSansKR-Black.ttf"),    QStringLiteral("Inter-Regular.ttf"),
      QStringLiteral("Inter-Medium.ttf"),        QStringLiteral("Inter-SemiBold.ttf"),
      QStringLiteral("Inter-Bold.ttf"),          QStringLiteral("MaterialIcons-Regular.ttf")};
  return files;
}

int AppFonts::loadBundledFonts() {
  Registration& state = registration();
  std::lock_guard lock(state.mutex);
  if (state.count >= 0) return state.count;
  QStringList paths = bundledFontPaths();
  if (state.pending.valid()) {
    // The thread registered all but the last file. Registering that one here renews this
    // thread's font cache, which may still hold fonts resolved without the others.
    const QString last = paths.takeLast();
    state.count = state.pending.get() + registerFiles({last});
  } else {
    state.count = registerFiles(paths);
  }
  return state.count;
}

void AppFonts::startLoadingBundledFonts() {
  Registration& state = registration();
  std::lock_guard lock(state.mutex);
  if (state.count >= 0 || state.pending.valid()) return;
  QStringList paths = bundledFontPaths();
  paths.removeLast();
  state.pending = std::async(std::launch::async, registerFiles, std::move(paths));
  // A window closed during the start ends the event loop before step 9 has waited for the
  // thread; the font database must not be torn down under it.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
      Registration& quitting = registration();
      std::lock_guard quitLock(quitting.mutex);
      if (quitting.pending.valid()) quitting.pending.wait();
    });
  }
}

void AppFonts::releaseMappedFontPages() {
#ifdef Q_OS_LINUX
  // The mappings list the files' resolved paths.
  QSet<QByteArray> files;
  for (const QString& path : bundledFontPaths()) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (!resolved.isEmpty()) files.insert(QFile::encodeName(resolved));
  }
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (files.isEmpty() || !maps.open(QIODevice::ReadOnly)) return;
  // "start-end perms offset device inode path"
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (const auto mapped = readOnlyFileMapping(line, files)) {
      madvise(reinterpret_cast<void*>(mapped->start), mapped->end - mapped->start, MADV_DONTNEED);
    }
  }
#endif
}

void AppFonts::releaseFontEngines() {
  // The thread's font cache goes and a fresh one takes its place; every font resolves its engine
  // again from it.
  QFont::cleanup();
}

QFont AppFonts::iconFont(int pixelSize) {
  QFont font(QString::fromLatin1(kIconFontFamily));
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace vt
