// The report screen's actions, driven on the real page.
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "platform/async/task.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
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
