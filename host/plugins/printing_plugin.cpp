/*
 * Prints by forwarding to a separately loaded module. printPdf calls loadEntry while entry_ is
 * null, keeps the entry it finds, and passes the document, job name and callback on to it.
 */
#include "host/plugins/printing_plugin.h"

#include "host/plugins/printing_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <memory>

namespace vt::host {
namespace {

// The module's entry, or null with the reason in `failure`. The module stays loaded.
PrintPdfEntry* loadEntry(const QString& moduleFolder, QString& failure) {
  const QString name = QString::fromLatin1(kPrintingModule);
  QStringList candidates;
  // A given folder is the sole candidate; the executable's folder is not tried as a fallback.
  if (!moduleFolder.isEmpty()) {
    candidates << QDir(moduleFolder).filePath(name);
  } else {
    candidates << QDir(QCoreApplication::applicationDirPath()).filePath(name);
#ifdef VT_BUILD_RUNTIME_DIR
    candidates << QDir(QStringLiteral(VT_BUILD_RUNTIME_DIR)).filePath(name);
#endif
  }
  // Stands when no candidate is a file. Otherwise the last file that failed to load leaves its own
  // message here.
  failure = QStringLiteral("not found");
  for (const QString& path : candidates) {
    if (!QFileInfo(path).isFile()) continue;
    auto* library = new QLibrary(path);
    // The returned entry is used long after this function ends, so the module's code has to stay
    // mapped.
    library->setLoadHints(QLibrary::PreventUnloadHint);
    // resolve() loads the library if needed, so null covers both a file that does not load and one
    // that lacks the symbol.
    auto* loaded = reinterpret_cast<PrintPdfEntry*>(library->resolve(kPrintingModuleSymbol));
    if (loaded) return loaded;
    failure = library->errorString();
    delete library;
  }
  return nullptr;
}

}  // namespace

// Answers without looking for the module, so a missing module shows only when printPdf reports
// false.
bool PrintingPlugin::canPrint() { return true; }

void PrintingPlugin::printPdf(const QByteArray& pdf, const QString& jobName,
                              std::function<void(bool printed)> done) {
  QString failure;
  if (!entry_) entry_ = loadEntry(moduleFolder_, failure);
  if (!entry_) {
    qWarning("Printing: cannot load the printing module %s: %s", kPrintingModule,
             qPrintable(failure));
    done(false);
    return;
  }
  entry_(pdf, jobName, std::move(done));
}

}  // namespace vt::host

void PrintingPluginRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  registrar->addChannel<vt::engine::PrintingApi>(std::make_shared<vt::host::PrintingPlugin>());
}
