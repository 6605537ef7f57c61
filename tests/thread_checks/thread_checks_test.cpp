// Debug-build thread checks: a call from the wrong thread stops the process at the check, naming
// the call; the same call from its own thread runs through. Each case runs in a child process
// (this executable with VT_THREAD_CHECK_CASE=<case>) whose end the test inspects.
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/local_search_index.h"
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

// Member order matters. The folder exists before the database opens in it, and since members are
// destroyed bottom up, the folder goes last, after the repository and the database handle.
struct Store {
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> database = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  vt::AppDatabase& db = *database;
  vt::LocalPlannerRepository repo{database};
};

void uiCheckOnAWorkerThread() {
  std::thread worker([]() { VT_ASSERT_UI_THREAD(); });
  worker.join();
}

void storeReadFromAWorkerThread() {
  Store store;
  // The task is never awaited, because the check has to fire during the call itself. If it did
  // not, the child would exit with 0 and the parent, which expects a crash, would fail the row.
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
  // The body can hold a raw pointer because the wait keeps this frame, and so the store, in place
  // until the transaction ends.
  vt::sql::Database* db = &store.db;
  vt::test::wait(db->transaction(
      [db](vt::sql::Transaction&) { auto task = db->execute(QStringLiteral("SELECT 1")); }));
}

// The store's search index used in a transaction body, from the body's worker or from a thread
// the body started.
void searchIndexIn(bool otherThread) {
  Store store;
  auto index = std::make_shared<vt::LocalSearchIndex>();
  // The table is fetched while the capture is built, on the calling thread; only the search runs
  // inside the body.
  vt::test::wait(store.db.run(
      [index, otherThread, table = store.db.localTimeBlocks()](vt::sql::Transaction& tx) {
        auto search = [&]() { (void)index->search(tx, table, QStringLiteral("ab")); };
        if (!otherThread) return search();
        // The thread copies the lambda, but its captures still refer to this body's locals and to
        // the transaction, so it must be joined before the body returns.
        std::thread other(search);
        other.join();
      }));
}

// The case table holds functions without arguments, so each value of the flag gets its own
// wrapper.
void searchIndexOffItsWorker() { searchIndexIn(true); }
void searchIndexOnItsWorker() { searchIndexIn(false); }

// Keys must match the names in the test rows exactly. An unknown one makes the child exit normally
// with 2, which fails both tests.
const std::map<std::string, void (*)()> kCases = {
    {"uiCheckOnAWorkerThread", &uiCheckOnAWorkerThread},
    {"storeReadFromAWorkerThread", &storeReadFromAWorkerThread},
    {"storeReadOnTheUiThread", &storeReadOnTheUiThread},
    {"sqlCallFromItsOwnWorker", &sqlCallFromItsOwnWorker},
    {"searchIndexOffItsWorker", &searchIndexOffItsWorker},
    {"searchIndexOnItsWorker", &searchIndexOnItsWorker},
};

struct ChildEnd {
  QProcess::ExitStatus status;
  int code;
  QString errors;
};

ChildEnd runCase(const QString& name) {
  // A child stopped at a check never removes its store's folder: it makes it in one of ours.
  QTemporaryDir childTemp;
  QProcess child;
  // Start from the inherited environment, since setting one on the process replaces it whole.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kCaseVariable), name);
  env.insert(QStringLiteral("TMPDIR"), childTemp.path());
  child.setProcessEnvironment(env);
  // No arguments are passed: the variable alone tells the child which case to run.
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
    QTest::newRow("search index off its database's worker")
        << "searchIndexOffItsWorker"
        << "search must run on the worker's own thread";
  }
  void wrongThreadStopsAtTheCheck() {
#ifdef NDEBUG
    // Without the checks the child would finish normally and the crash expected below would never
    // come.
    QSKIP("thread checks are compiled out of release builds");
#endif
    QFETCH(QString, name);
    QFETCH(QString, message);
    const ChildEnd end = runCase(name);
    QVERIFY2(end.status == QProcess::CrashExit, qPrintable(end.errors));
    // Any crash gives the same exit status, so the text must also show that a thread check caused
    // it, and which one.
    QVERIFY2(end.errors.contains(QStringLiteral("thread check failed: ")) &&
                 end.errors.contains(message),
             qPrintable(end.errors));
  }

  void rightThreadRunsThrough_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("store read on the UI thread") << "storeReadOnTheUiThread";
    QTest::newRow("search index on its database's worker") << "searchIndexOnItsWorker";
  }
  void rightThreadRunsThrough() {
    QFETCH(QString, name);
    const ChildEnd end = runCase(name);
    // A normal exit is not enough, as an unknown case name also ends normally, with code 2.
    QVERIFY2(end.status == QProcess::NormalExit && end.code == 0, qPrintable(end.errors));
    QVERIFY2(!end.errors.contains(QStringLiteral("thread check failed")), qPrintable(end.errors));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // This comes before the tests are run, so a child executes its one case and never starts
  // children of its own.
  if (const char* name = std::getenv(kCaseVariable)) {
    const auto it = kCases.find(name);
    if (it == kCases.end()) return 2;
    // A check that fires ends the process inside this call, so 0 means the case ran to its end.
    it->second();
    return 0;
  }
  ThreadChecksTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "thread_checks_test.moc"
