// Debug-build thread checks: a call from the wrong thread stops the process at the check, naming
// the call; the same call from its own thread runs through. Each case runs in a child process
// (this executable with VT_THREAD_CHECK_CASE=<case>) whose end the test inspects.
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/async/thread_check.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <map>
#include <string>
#include <thread>

namespace {

const char* kCaseVariable = "VT_THREAD_CHECK_CASE";

struct Store {
  QTemporaryDir dir;
  vt::AppDatabase db{vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite"))};
  vt::LocalPlannerRepository repo{db};
};

void uiCheckOnAWorkerThread() {
  std::thread worker([]() { VT_ASSERT_UI_THREAD(); });
  worker.join();
}

void storeReadFromAWorkerThread() {
  Store store;
  std::thread worker(
      [&store]() { auto task = store.repo.getTimeBlocksForDay(vt::DateTime::local(2026, 3, 2)); });
  worker.join();
}

void storeReadOnTheUiThread() {
  Store store;
  (void)vt::test::wait(store.repo.getTimeBlocksForDay(vt::DateTime::local(2026, 3, 2)));
}

// A statement sent from inside a transaction body, i.e. from the database's own worker.
void sqlCallFromItsOwnWorker() {
  Store store;
  vt::sql::Database* db = &store.db;
  vt::test::wait(db->transaction(
      [db](vt::sql::Transaction&) { auto task = db->execute(QStringLiteral("SELECT 1")); }));
}

const std::map<std::string, void (*)()> kCases = {
    {"uiCheckOnAWorkerThread", &uiCheckOnAWorkerThread},
    {"storeReadFromAWorkerThread", &storeReadFromAWorkerThread},
    {"storeReadOnTheUiThread", &storeReadOnTheUiThread},
    {"sqlCallFromItsOwnWorker", &sqlCallFromItsOwnWorker},
};

struct ChildEnd {
  QProcess::ExitStatus status;
  int code;
  QString errors;
};

ChildEnd runCase(const QString& name) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kCaseVariable), name);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  if (!child.waitForFinished(60000)) child.kill();
  return {child.exitStatus(), child.exitCode(),
          QString::fromLocal8Bit(child.readAllStandardError())};
}

}  // namespace

class ThreadChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void wrongThreadStopsAtTheCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("the check itself") << "uiCheckOnAWorkerThread"
                                      << "must run on the UI thread";
    QTest::newRow("store read from a worker thread")
        << "storeReadFromAWorkerThread"
        << "getTimeBlocksForDay must run on the UI thread";
    QTest::newRow("statement from the database's own worker")
        << "sqlCallFromItsOwnWorker"
        << "must run on a thread other than the worker's own";
  }
  void wrongThreadStopsAtTheCheck() {
#ifdef NDEBUG
    QSKIP("thread checks are compiled out of release builds");
#endif
    QFETCH(QString, name);
    QFETCH(QString, message);
    const ChildEnd end = runCase(name);
    QVERIFY2(end.status == QProcess::CrashExit, qPrintable(end.errors));
    QVERIFY2(end.errors.contains(QStringLiteral("thread check failed: ")) &&
                 end.errors.contains(message),
             qPrintable(end.errors));
  }

  void rightThreadRunsThrough() {
    const ChildEnd end = runCase(QStringLiteral("storeReadOnTheUiThread"));
    QVERIFY2(end.status == QProcess::NormalExit && end.code == 0, qPrintable(end.errors));
    QVERIFY2(!end.errors.contains(QStringLiteral("thread check failed")), qPrintable(end.errors));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (const char* name = std::getenv(kCaseVariable)) {
    const auto it = kCases.find(name);
    if (it == kCases.end()) return 2;
    it->second();
    return 0;
  }
  ThreadChecksTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "thread_checks_test.moc"
