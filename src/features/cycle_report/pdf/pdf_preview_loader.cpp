/*
 * Finds the preview library on disk, resolves its factory once and makes previews with it. One
 * process-wide state holds the folder, the factory, the number of living previews and the files
 * the load mapped. Creating a preview raises the count and its destruction lowers it; releasing
 * pages reads that count and does nothing while one is alive.
 */
#include "features/cycle_report/pdf/pdf_preview_loader.h"

#include "core/utils/mapped_file_range.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace vt {
namespace {

// `folder` and `factory` have no lock and belong to the UI thread. `alive` is atomic and `files`
// has a mutex because releaseUnusedPages may run on any thread.
struct ModuleState {
  QString folder;
  PdfPreviewFactory* factory = nullptr;
  std::atomic<int> alive{0};
  // The files the module's load mapped, as /proc/self/maps names them.
  std::mutex filesMutex;
  QSet<QByteArray> files;
};

ModuleState& state() {
  static ModuleState s;
  return s;
}

QSet<QByteArray> mappedFiles() {
  QSet<QByteArray> files;
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return files;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    // A file mapping's line ends in its path, from the first slash on. Lines without one are
    // skipped, and the set merges several mappings of one file.
    const int slash = line.indexOf('/');
    if (slash >= 0) files.insert(line.mid(slash));
  }
  return files;
}

QStringList moduleCandidates() {
  const QString name = QString::fromLatin1(kPdfPreviewModule);
  QStringList candidates;
  if (!state().folder.isEmpty()) return {QDir(state().folder).filePath(name)};
  candidates << QDir(QCoreApplication::applicationDirPath()).filePath(name);
#ifdef VT_BUILD_RUNTIME_DIR
  candidates << QDir(QStringLiteral(VT_BUILD_RUNTIME_DIR)).filePath(name);
#endif
  return candidates;
}

PdfPreviewFactory* loadFactory() {
  QString failure = QStringLiteral("not found");
  for (const QString& path : moduleCandidates()) {
    if (!QFileInfo(path).isFile()) continue;
    const QSet<QByteArray> before = mappedFiles();
    // Never unloaded: Qt PDF keeps process-wide state (its renderer, registered types).
    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    auto* factory =
        reinterpret_cast<PdfPreviewFactory*>(library->resolve(kPdfPreviewFactorySymbol));
    if (factory) {
      // Files mapped before the load drop out, so libraries the program already used are left
      // alone.
      QSet<QByteArray> brought = mappedFiles() - before;
      std::lock_guard lock(state().filesMutex);
      state().files = std::move(brought);
      return factory;
    }
    // The last failing candidate gives the reported reason; "not found" stays when no candidate is
    // a file.
    failure = library->errorString();
    delete library;
  }
  const QString message = QStringLiteral("cannot load the PDF preview module %1: %2")
                              .arg(QString::fromLatin1(kPdfPreviewModule), failure);
  log::debug(QStringLiteral("CycleReport: ") + message);
  throw Error(message);
}

}  // namespace

PdfPreview* PdfPreviewLoader::create(QWidget* parent) {
  ModuleState& s = state();
  if (!s.factory) s.factory = loadFactory();
  PdfPreview* preview = s.factory(parent);
  ++s.alive;
  // Also fires when the parent deletes the preview, so the count follows either way.
  QObject::connect(preview, &QObject::destroyed, [] { --state().alive; });
  return preview;
}

void PdfPreviewLoader::setModuleFolder(const QString& folder) {
  state().folder = folder;
  // Dropping the cached factory makes the next create search again.
  state().factory = nullptr;
}

void PdfPreviewLoader::releaseUnusedPages() {
#ifdef Q_OS_LINUX
  ModuleState& s = state();
  QSet<QByteArray> files;
  {
    // Copied under the lock, so the release itself runs without holding it.
    std::lock_guard lock(s.filesMutex);
    files = s.files;
  }
  if (files.isEmpty() || s.alive.load() > 0) return;
  releaseReadOnlyPages(files);
#endif
}

}  // namespace vt
