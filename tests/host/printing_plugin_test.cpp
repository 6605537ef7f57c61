/*
 * Drives the plugin's printPdf through its result callback in three situations: bytes that are no
 * PDF, a printing module that cannot be loaded, and a dialog that the user cancels. The result is
 * kept in an optional, so "not answered yet" stays distinct from "answered false". The first two
 * situations expect the answer before printPdf returns, while the cancelled dialog may answer
 * later, from the event loop.
 */
#include "host/plugins/printing_plugin.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The inner scope ends the painter and then the writer before the buffer is read. Without it,
// data() would return a PDF that is not finished yet.
QByteArray onePagePdf() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("page"));
  }
  return buffer.data();
}

QPrintDialog* openPrintDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

}  // namespace

class PrintingPluginTest : public QObject {
  Q_OBJECT

 private slots:
  void unreadableDocumentIsNotPrinted() {
    vt::host::PrintingPlugin plugin;
    std::optional<bool> printed;
    plugin.printPdf(QByteArray("not a pdf"), QStringLiteral("job"), [&](bool ok) { printed = ok; });
    QCOMPARE(printed, std::optional<bool>(false));
    QVERIFY(!openPrintDialog());
  }

  void aPrintingModuleThatCannotLoadPrintsNothing_data() {
    QTest::addColumn<QByteArray>("moduleFile");
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a library");
  }
  void aPrintingModuleThatCannotLoadPrintsNothing() {
    QFETCH(QByteArray, moduleFile);
    QTemporaryDir folder;
    // The "no module" row leaves the folder empty, so the file is missing. The other row puts a
    // file under the expected name that exists but cannot be loaded.
    if (!moduleFile.isEmpty()) {
      QFile file(folder.filePath(QString::fromLatin1(vt::host::kPrintingModule)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(moduleFile);
    }
    vt::host::PrintingPlugin plugin(folder.path());
    std::optional<bool> printed;
    // Has to be set up before the call. It also makes the test fail if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^Printing: cannot load the printing module libvt_printing.so: ")));
    plugin.printPdf(onePagePdf(), QStringLiteral("job"), [&](bool ok) { printed = ok; });
    QCOMPARE(printed, std::optional<bool>(false));
    QVERIFY(!openPrintDialog());
  }

  void cancellingTheDialogPrintsNothing() {
    vt::host::PrintingPlugin plugin;
    std::optional<bool> printed;
    plugin.printPdf(onePagePdf(), QStringLiteral("Oblen-cycle-report-2026-03-02.pdf"),
                    [&](bool ok) { printed = ok; });
    QTRY_VERIFY(openPrintDialog());
    QVERIFY(!printed);  // waits for the user
    openPrintDialog()->reject();
    QTRY_COMPARE(printed, std::optional<bool>(false));
  }
};

QTEST_MAIN(PrintingPluginTest)
#include "printing_plugin_test.moc"
