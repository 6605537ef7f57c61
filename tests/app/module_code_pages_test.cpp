// The code pages of modules loaded at run time: which libraries only a module needs, and that
// the module runs on after its pages were given back.

#include "app/module_code_pages.h"
#include "core/utils/mapped_file_range.h"
#include "features/cycle_report/pdf/pdf_preview.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/grpc_firestore_module.h"
#include "platform/firebase/plugins/grpc_firestore_loader.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

// The resident kilobytes of the read-only mappings of `file` that hold no written page.
double readOnlyResidentKb(const QByteArray& file) {
  // Each mapping in smaps is a header line followed by "Name: value" lines. Its size is added only
  // when the mapping is complete, because the Anonymous line that can rule it out comes after its
  // Rss line. A failed open gives -1, which fails the callers' "> 0" checks and their comparisons
  // with 0 alike.
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return -1;
  double total = 0;
  double rss = 0;
  bool counted = false;
  bool written = false;
  // Settles the mapping read so far and resets for the next: Rss 120 with Anonymous 0 adds 120,
  // Rss 120 with Anonymous 4 adds nothing.
  const auto close = [&] {
    if (counted && !written) total += rss;
    counted = false;
    written = false;
    rss = 0;
  };
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const int colon = line.indexOf(':');
    // A header also holds a colon, in its device number ("08:01"), so the dash of the address
    // range before that colon is what tells it from a value line.
    if (colon > 0 && !line.left(colon).contains('-')) {
      const double kb = line.mid(colon + 1).trimmed().split(' ').front().toDouble();
      if (line.startsWith("Rss:")) rss = kb;
      if (line.startsWith("Anonymous:") && kb > 0) written = true;
      continue;
    }
    close();
    const QList<QByteArray> fields = line.simplified().split(' ');
    // A mapping without a file has no sixth field, so the count is checked before the path is
    // read.
    counted = fields.size() >= 6 && fields[5] == file && !fields[1].contains('w');
  }
  close();
  return total;
}

// smaps names the real file, so symbolic links are resolved before a path is compared with it.
QByteArray resolved(const QString& path) {
  return QFile::encodeName(QFileInfo(path).canonicalFilePath());
}

QByteArray baseName(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

}  // namespace

class ModuleCodePagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Has to stay ahead of the next test, which loads the same module: the first check expects it
  // not to be loaded yet, and PreventUnloadHint keeps it in the process from then on. Qt Test runs
  // the slots in the order of their declaration.
  void theLibrariesOnlyAModuleNeeds() {
    QVERIFY(vt::app::librariesOnlyNeededBy(vt::kPdfPreviewModule).isEmpty());
    QLibrary module(QStringLiteral(VT_PDF_PREVIEW_MODULE));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    const QSet<QByteArray> files = vt::app::librariesOnlyNeededBy(vt::kPdfPreviewModule);
    QVERIFY(files.contains(resolved(QStringLiteral(VT_PDF_PREVIEW_MODULE))));
    // Qt PDF is the module's alone; the Qt libraries and the C++ and C libraries are this
    // program's as well.
    QStringList names;
    for (const QByteArray& file : files) names << QString::fromLatin1(baseName(file));
    // The filter matches a part of the name, so a version after ".so" does no harm, while the dot
    // keeps libQt6PdfWidgets.so from counting here.
    QVERIFY2(names.filter(QStringLiteral("libQt6Pdf.so")).size() == 1, qPrintable(names.join(' ')));
    QVERIFY2(names.filter(QStringLiteral("libQt6PdfWidgets.so")).size() == 1,
             qPrintable(names.join(' ')));
    for (const char* shared :
         {"libQt6Core.so", "libQt6Gui.so", "libQt6Widgets.so", "libstdc++.so", "libc.so"}) {
      QVERIFY2(names.filter(QLatin1String(shared)).isEmpty(), shared);
    }
  }

  void aModuleRunsOnAfterItsPagesWereGivenBack() {
    QLibrary module(QStringLiteral(VT_PDF_PREVIEW_MODULE));
    module.setLoadHints(QLibrary::PreventUnloadHint);
    auto* create =
        reinterpret_cast<vt::PdfPreviewFactory*>(module.resolve(vt::kPdfPreviewFactorySymbol));
    QVERIFY2(create, qPrintable(module.errorString()));
    // Runs code of the module once, so that some of its read-only pages are resident and the zero
    // after the release means something.
    delete create(nullptr);
    const QByteArray file = resolved(QStringLiteral(VT_PDF_PREVIEW_MODULE));
    QVERIFY(readOnlyResidentKb(file) > 0);

    QVERIFY(vt::releaseReadOnlyPages(vt::app::librariesOnlyNeededBy(vt::kPdfPreviewModule)) > 0);
    QCOMPARE(readOnlyResidentKb(file), 0.0);
    // The module's objects, their tables of virtual functions among them, are whole: a preview
    // made after the release shows and goes.
    QWidget window;
    QPointer<vt::PdfPreview> preview = create(&window);
    QVERIFY(preview);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    delete preview;
    // Making and showing the second preview read pages back in from the file.
    QVERIFY(readOnlyResidentKb(file) > 0);
  }

  void aLiveListenerOfTheDatabaseClientDeliversAfterTheRelease() {
    QProcess cloud;
    cloud.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cloud.start(QStringLiteral(VT_MODULE_PAGES_CLOUD), {});
    QVERIFY(cloud.waitForStarted());
    while (!cloud.canReadLine()) QVERIFY(cloud.waitForReadyRead(30'000));
    vt::firestore::FirestoreSettings settings;
    settings.projectId = QStringLiteral("demo-vantrel");
    settings.host = QString::fromUtf8(cloud.readLine()).trimmed();
    settings.useTls = false;
    settings.idToken = [](bool) -> QCoro::Task<QString> { co_return QString(); };
    std::shared_ptr<vt::firestore::Firestore> client =
        vt::firebase::createGrpcFirestoreFromModule(settings);
    // Declared before the subscription whose callback writes to it, so that it is destroyed after
    // it.
    std::vector<std::size_t> sizes;
    vt::Subscription subscription = client->collection(QStringLiteral("users/u1/sleep"))
                                        .snapshots()
                                        .listen([&](const vt::firestore::QuerySnapshot& snapshot) {
                                          sizes.push_back(snapshot.size());
                                        });
    // The first snapshot proves that the listener is live before the pages are released.
    QTRY_COMPARE_WITH_TIMEOUT(sizes.size(), std::size_t(1), 10'000);
    const QSet<QByteArray> files =
        vt::app::librariesOnlyNeededBy(vt::firestore::kGrpcFirestoreModule);
    const QByteArray module = [&] {
      for (const QByteArray& file : files) {
        if (baseName(file) == vt::firestore::kGrpcFirestoreModule) return file;
      }
      return QByteArray();
    }();
    QVERIFY(!module.isEmpty());
    QVERIFY(vt::releaseReadOnlyPages(files) > 0);
    QCOMPARE(readOnlyResidentKb(module), 0.0);

    // The service reads whole lines, so the newline is what makes it deliver the change.
    cloud.write("users/u1/sleep/d1\n");
    QTRY_COMPARE_WITH_TIMEOUT(sizes.size(), std::size_t(2), 10'000);
    QCOMPARE(sizes.back(), std::size_t(1));
    subscription.cancel();
    // End of input is what ends the service process.
    cloud.closeWriteChannel();
    QVERIFY(cloud.waitForFinished(10'000));
  }
};

QTEST_MAIN(ModuleCodePagesTest)
#include "module_code_pages_test.moc"
