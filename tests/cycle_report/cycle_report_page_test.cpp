// The report screen's actions, driven on the real page.
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "features/cycle_report/pdf/pdf_preview_loader.h"
#include "platform/async/task.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace vt;

namespace {

// A page in a themed message-bar host, its consent question already answered.
struct Screen {
  QTemporaryDir dir;
  std::shared_ptr<SharedPreferences> prefs;
  std::unique_ptr<ProviderContainer> container;
  QWidget root;
  ThemeScope* scope = nullptr;
  CycleReportPage* page = nullptr;

  Screen() {
    prefs = test::wait(SharedPreferences::open(dir.filePath("prefs.json")));
    test::wait(prefs->setString("app_locale", "en"));
    test::wait(prefs->setBool(CycleReportConsentStore::decidedKey(QString()), true));
    container = std::make_unique<ProviderContainer>(
        std::vector<Override>{sharedPrefsProvider.overrideWithValue(prefs)});
    root.setAttribute(Qt::WA_DontShowOnScreen);
    scope = new ThemeScope(&root, AppTheme::lightTheme());
    MessageBar::markHost(&root);
    auto* layout = new QVBoxLayout(&root);
    page = new CycleReportPage(*container, DateTime::local(2026, 3, 2));
    layout->addWidget(page);
    root.resize(900, 700);
    root.show();
  }
  ~Screen() { delete page; }

  [[nodiscard]] bool waitForDocument() const {
    return QTest::qWaitFor(
        [this] { return !page->controller().generating() && page->controller().hasDocument(); },
        15000);
  }
  [[nodiscard]] QToolButton* button(const char* name) const {
    return page->findChild<QToolButton*>(QString::fromLatin1(name));
  }
};

}  // namespace

class CycleReportPageTest : public QObject {
  Q_OBJECT

 private slots:
  void regenerateHidesTheDocumentActionsUntilTheNewDocumentIsReady() {
    Screen s;
    QVERIFY(s.waitForDocument());
    QToolButton* share = s.button("cycleReport.share");
    QToolButton* regenerate = s.button("cycleReport.regenerate");
    QVERIFY(share && regenerate);
    QVERIFY(share->isVisibleTo(s.page));
    QVERIFY(regenerate->isVisibleTo(s.page));

    // What the page shows at each step of the new run (the page renders before this sees it).
    struct Seen {
      bool generating;
      bool actions;
    };
    std::vector<Seen> seen;
    QObject::connect(&s.page->controller(), &CycleReportPageController::changed, s.page, [&] {
      seen.push_back({s.page->controller().generating(),
                      share->isVisibleTo(s.page) || regenerate->isVisibleTo(s.page)});
    });
    regenerate->click();
    QVERIFY(s.waitForDocument());
    QVERIFY(seen.size() >= 2);
    QVERIFY(seen.front().generating);
    QVERIFY(!seen.front().actions);
    QVERIFY(!seen.back().generating);
    QVERIFY(share->isVisibleTo(s.page));
    QVERIFY(regenerate->isVisibleTo(s.page));
  }

  // While the report is built the page shows the step under way in the page's language, the bar
  // in the middle of that step; once the document is there the progress is gone and the preview
  // shows.
  void theProgressNamesTheStepAndEnds() {
    Screen s;
    auto* bar = s.page->findChild<QProgressBar*>(QStringLiteral("cycleReport.progress"));
    auto* text = s.page->findChild<QLabel*>(QStringLiteral("cycleReport.progressText"));
    QVERIFY(bar && text);
    QVERIFY(s.page->controller().generating());
    QVERIFY(bar->isVisibleTo(s.page));
    QVERIFY(text->isVisibleTo(s.page));
    // The first reads may already be answered: the step under way, whichever it is.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[1-4]/4 · \\S.*…$")).match(text->text()).hasMatch(),
        qPrintable(text->text()));
    QCOMPARE(bar->value(), 2 * int(s.page->controller().stage()) + 1);
    QCOMPARE(bar->maximum(), 2 * CycleReportPageController::kStageCount);

    QStringList seen{text->text()};
    QObject::connect(&s.page->controller(), &CycleReportPageController::changed, s.page, [&] {
      if (text->isVisibleTo(s.page) && (seen.isEmpty() || seen.back() != text->text()))
        seen << text->text();
    });
    QVERIFY(s.waitForDocument());
    // The steps in order, none twice, the last one the drawing.
    for (qsizetype i = 1; i < seen.size(); ++i)
      QVERIFY2(seen[i - 1] < seen[i], qPrintable(seen.join('|')));
    QCOMPARE(seen.back(), QStringLiteral("4/4 · Drawing the PDF pages…"));
    QVERIFY(!bar->isVisibleTo(s.page));
    QVERIFY(!text->isVisibleTo(s.page));
    QVERIFY(
        s.page->findChild<QWidget*>(QStringLiteral("cycleReport.preview"))->isVisibleTo(s.page));

    // Korean while a new report is built: the step's words follow at once.
    s.page->findChild<QToolButton*>(QStringLiteral("cycleReport.regenerate"))->click();
    QVERIFY(text->isVisibleTo(s.page));
    spawn(s.container->notifier(localeProvider)->setLocale(QStringLiteral("ko")));
    QVERIFY2(text->text().endsWith(QStringLiteral("중…")), qPrintable(text->text()));
    QVERIFY(s.waitForDocument());
  }

  void aPreviewModuleThatCannotLoadShowsTheReportsError_data() {
    QTest::addColumn<QByteArray>("moduleFile");
    QTest::newRow("no module") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a library");
  }
  // The preview's module is loaded when the first document shows. When it cannot be loaded the
  // page shows its error with the reason and keeps the document to save; retry with the module
  // in place shows the preview.
  void aPreviewModuleThatCannotLoadShowsTheReportsError() {
    QFETCH(QByteArray, moduleFile);
    QTemporaryDir folder;
    if (!moduleFile.isEmpty()) {
      QFile file(folder.filePath(QString::fromLatin1(kPdfPreviewModule)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(moduleFile);
    }
    PdfPreviewLoader::setModuleFolder(folder.path());
    Screen s;
    QVERIFY(s.waitForDocument());
    auto* error = s.page->findChild<QWidget*>(QStringLiteral("cycleReport.error"));
    auto* errorText = s.page->findChild<QLabel*>(QStringLiteral("cycleReport.errorText"));
    QVERIFY(error && errorText);
    QTRY_VERIFY(error->isVisibleTo(s.page));
    QVERIFY2(errorText->text().startsWith(
                 QStringLiteral("cannot load the PDF preview module libvt_pdf_preview.so: ")),
             qPrintable(errorText->text()));
    QVERIFY(!s.page->findChild<QWidget*>(QStringLiteral("cycleReport.preview")));
    QVERIFY(s.button("cycleReport.share")->isVisibleTo(s.page));

    PdfPreviewLoader::setModuleFolder(QString());
    s.page->findChild<QPushButton*>(QStringLiteral("cycleReport.retry"))->click();
    QVERIFY(s.waitForDocument());
    QTRY_VERIFY(!error->isVisibleTo(s.page));
    auto* preview = s.page->findChild<QWidget*>(QStringLiteral("cycleReport.preview"));
    QVERIFY(preview && preview->isVisibleTo(s.page));
  }

  void aPageClosedWhileBuildingEndsQuietly_data() {
    QTest::addColumn<int>("stage");
    using Stage = CycleReportPageController::Stage;
    QTest::newRow("while reading") << int(Stage::reading);
    QTest::newRow("while drawing") << int(Stage::drawing);
  }
  // The page closed during the build: the work already started ends unseen and nothing touches
  // the gone page or its controller.
  void aPageClosedWhileBuildingEndsQuietly() {
    QFETCH(int, stage);
    Screen s;
    // The page goes in an event posted when the stage begins: the stage's own work is started
    // after that, so its answer is queued behind the deletion, however fast the build runs.
    bool closedWhileBuilding = false;
    bool posted = false;
    const auto closeAt = [&] {
      if (posted || !s.page || int(s.page->controller().stage()) < stage) return;
      posted = true;
      closedWhileBuilding = s.page->controller().generating();
      QMetaObject::invokeMethod(
          &s.root,
          [&s] {
            delete s.page;
            s.page = nullptr;
          },
          Qt::QueuedConnection);
    };
    QObject::connect(&s.page->controller(), &CycleReportPageController::changed, &s.root, closeAt);
    closeAt();
    QTRY_VERIFY(!s.page);
    QVERIFY(closedWhileBuilding);
    QTest::qWait(1500);  // the build's pool work ends and its answer reaches the UI thread
  }

  void saveDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("a file is chosen") << true;
    QTest::newRow("cancelled") << false;
  }
  // Save writes the document to the chosen file and says so; a cancelled dialog writes nothing.
  void saveDialog() {
    QFETCH(bool, accept);
    Screen s;
    QVERIFY(s.waitForDocument());
    const QString target = s.dir.filePath("report.pdf");
    bool done = false;
    spawn([](CycleReportPage* page, bool* finished) -> QCoro::Task<> {
      co_await page->sharePdf();
      *finished = true;
    }(s.page, &done));
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY(
        (dialog = s.page->findChild<QFileDialog*>(QStringLiteral("cycleReport.saveDialog"))));
    QVERIFY(dialog->selectedFiles().value(0).endsWith(s.page->controller().reportFileName()));
    dialog->selectFile(target);
    if (accept) {
      static_cast<QDialog*>(dialog)->accept();
    } else {
      static_cast<QDialog*>(dialog)->reject();
    }
    QTRY_VERIFY(done);

    if (!accept) {
      QVERIFY(!QFile::exists(target));
      return;
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written, s.page->controller().document());
    QVERIFY(written.startsWith("%PDF-"));
    MessageBar* bar = MessageBar::current(s.page);
    QVERIFY(bar);
    QCOMPARE(bar->text(), QStringLiteral("Opened the share/save sheet."));
  }
};

QTEST_MAIN(CycleReportPageTest)
#include "cycle_report_page_test.moc"
