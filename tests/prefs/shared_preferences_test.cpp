/*
 * Checks the file-backed key-value store from the outside: values go in through one instance, or
 * as raw bytes in the file, and a fresh instance on the same path shows what was really kept.
 * Opening and writing return tasks, and the tests wait on them, so a change is complete before the
 * next step relies on it. The program has a second role: started with the child variable set, it
 * writes a few values and exits without running tests, which gives the tests a true second
 * process. The test slots share one temporary folder, so they depend on it being emptied between
 * runs.
 */
#include "platform/prefs/shared_preferences.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using vt::SharedPreferences;

namespace {

// In a child process (see main), writes a few values to the store at this path and exits.
constexpr const char* kChildPathVariable = "VT_PREFS_TEST_CHILD_PATH";

// Blocks until the open task ends. A failure to open comes out of the wait as an exception, which
// unreadableFileFailsToOpen relies on.
std::shared_ptr<SharedPreferences> openAt(const QString& path) {
  return vt::test::wait(SharedPreferences::open(path));
}

// Goes around the store, so a test can plant content the store would not write itself. The folder
// must exist already. A failed QVERIFY returns only from this helper: the test is marked failed,
// but its caller runs on. The file is closed on return, so the bytes are there for the next open.
void writeRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A store file whose key "k" holds lists nested so that the file has `levels` levels in all.
QByteArray nestedFile(int levels) {
  // The outer object is itself one level: 3 levels give {"k": [[]]}, two lists inside one object.
  const int lists = levels - 1;
  return QByteArray("{\"k\": ") + QByteArray(lists, '[') + QByteArray(lists, ']') + "}";
}

// Each write is waited for, because the process ends right after the return and an unfinished
// write could be lost. The parent tests compare the exit code with 0 and then look for these three
// keys.
int runChild(const QString& path) {
  auto prefs = openAt(path);
  vt::test::wait(prefs->setBool(QStringLiteral("is_local_first_user_u1"), true));
  vt::test::wait(prefs->setInt(QStringLiteral("local_seed_version"), 3));
  vt::test::wait(prefs->setString(QStringLiteral("app_locale"), QStringLiteral("en")));
  return 0;
}

}  // namespace

class SharedPreferencesTest : public QObject {
  Q_OBJECT

 private:
  // Lives as long as the test object, so the slots work in the same folder. The store path lies in
  // a "prefs" subfolder that init() does not create; the store has to make it on its first write.
  QTemporaryDir dir_;
  QString path() const { return dir_.filePath(QStringLiteral("prefs/shared_preferences.json")); }

 private slots:
  // Qt Test calls this before each test function and each data row. The removal takes the folder
  // itself along with its content, so it has to be made again.
  void init() {
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
  }

  void missingFileGivesEmptyStore() {
    auto prefs = openAt(path());
    QVERIFY(prefs->keys().isEmpty());
    // An absent key reads as no value, not as false.
    QCOMPARE(prefs->getBool(QStringLiteral("theme_mode")), std::nullopt);
    QCOMPARE(prefs->path(), path());
  }

  void valuesSurviveAFreshInstance() {
    {
      // The inner block drops the first instance before the path is opened again, so the values
      // compared below can come only from the file.
      auto prefs = openAt(path());
      vt::test::wait(prefs->setBool(QStringLiteral("flag"), true));
      // This is -(2^53 + 1), which a double cannot hold: it would come back as -9007199254740992.
      // The exact value shows that integers keep all their digits in the file.
      vt::test::wait(prefs->setInt(QStringLiteral("count"), -9007199254740993LL));
      vt::test::wait(prefs->setString(QStringLiteral("theme_mode"), QStringLiteral("다크 dark")));
      vt::test::wait(prefs->setBool(QStringLiteral("flag"), false));
    }
    auto reopened = openAt(path());
    QCOMPARE(reopened->getBool(QStringLiteral("flag")), std::optional<bool>(false));
    QCOMPARE(reopened->getInt(QStringLiteral("count")),
             std::optional<std::int64_t>(-9007199254740993LL));
    QCOMPARE(reopened->getString(QStringLiteral("theme_mode")),
             std::optional<QString>(QStringLiteral("다크 dark")));
    // "flag" was written twice and still comes first: overwriting a key keeps its place in the
    // order.
    QCOMPARE(reopened->keys(), (QStringList{QStringLiteral("flag"), QStringLiteral("count"),
                                            QStringLiteral("theme_mode")}));
  }

  void valuesSurviveAProcessRestart() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildPathVariable), path());
    child.setProcessEnvironment(env);
    // Runs this same executable. The variable makes its main() take the child branch; without it
    // the child would run the whole test suite again.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    auto prefs = openAt(path());
    QCOMPARE(prefs->getBool(QStringLiteral("is_local_first_user_u1")), std::optional<bool>(true));
    QCOMPARE(prefs->getInt(QStringLiteral("local_seed_version")), std::optional<std::int64_t>(3));
    QCOMPARE(prefs->getString(QStringLiteral("app_locale")),
             std::optional<QString>(QStringLiteral("en")));
  }

  // Two stores on one file (a second window of the app, or another process): each change is
  // applied to what the file holds, so neither erases the keys the other wrote.
  void storesSharingAFileKeepEachOthersKeys() {
    // Both are opened before the first write, so neither has loaded anything from the other.
    auto first = openAt(path());
    auto second = openAt(path());
    vt::test::wait(first->setString(QStringLiteral("theme_mode"), QStringLiteral("dark")));
    vt::test::wait(first->setString(QStringLiteral("current_db_owner_uid"), QStringLiteral("u1")));
    vt::test::wait(second->setString(QStringLiteral("app_locale"), QStringLiteral("en")));
    // The next write by the second store must not bring "theme_mode" back, even if that store saw
    // the key when it wrote "app_locale".
    vt::test::wait(first->remove(QStringLiteral("theme_mode")));
    vt::test::wait(second->setBool(QStringLiteral("flag"), true));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildPathVariable), path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The first store has never been told of the child's keys. Its write must still carry them
    // over, which the reads below confirm.
    vt::test::wait(first->setInt(QStringLiteral("after_child"), 7));

    auto reopened = openAt(path());
    QCOMPARE(reopened->getString(QStringLiteral("current_db_owner_uid")),
             std::optional<QString>(QStringLiteral("u1")));
    QVERIFY(!reopened->containsKey(QStringLiteral("theme_mode")));
    QCOMPARE(reopened->getBool(QStringLiteral("flag")), std::optional<bool>(true));
    QCOMPARE(reopened->getBool(QStringLiteral("is_local_first_user_u1")),
             std::optional<bool>(true));
    QCOMPARE(reopened->getString(QStringLiteral("app_locale")),
             std::optional<QString>(QStringLiteral("en")));
    QCOMPARE(reopened->getInt(QStringLiteral("after_child")), std::optional<std::int64_t>(7));
    // The lock file goes with the last write.
    QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
             QStringList{QStringLiteral("shared_preferences.json")});
  }

  void changeIsVisibleBeforeTheWriteCompletes() {
    auto prefs = openAt(path());
    // Nothing is waited for between the set and the read, so the value must be in memory as soon
    // as the call returns. The task is still waited for at the end, so the write does not run on
    // into the next test.
    auto pending = prefs->setString(QStringLiteral("app_locale"), QStringLiteral("en"));
    QCOMPARE(prefs->getString(QStringLiteral("app_locale")),
             std::optional<QString>(QStringLiteral("en")));
    vt::test::wait(std::move(pending));
  }

  // At most one getter may answer for each stored value. Nothing is converted: the text "5" is no
  // integer, and 5.5 is not cut down to 5.
  void wrongTypeReadsAsAbsent_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("boolPresent");
    QTest::addColumn<bool>("intPresent");
    QTest::addColumn<bool>("stringPresent");
    QTest::newRow("bool") << QByteArray(R"({"k": true})") << true << false << false;
    QTest::newRow("int") << QByteArray(R"({"k": 5})") << false << true << false;
    QTest::newRow("text") << QByteArray(R"({"k": "5"})") << false << false << true;
    QTest::newRow("real") << QByteArray(R"({"k": 5.5})") << false << false << false;
    QTest::newRow("list") << QByteArray(R"({"k": ["a"]})") << false << false << false;
    QTest::newRow("null") << QByteArray(R"({"k": null})") << false << false << false;
    // 2^64 - 1 lies above the int64 maximum of 9223372036854775807. It must read as absent,
    // neither wrapped to -1 nor capped.
    QTest::newRow("too large for int64")
        << QByteArray(R"({"k": 18446744073709551615})") << false << false << false;
  }

  void wrongTypeReadsAsAbsent() {
    QFETCH(QByteArray, file);
    QFETCH(bool, boolPresent);
    QFETCH(bool, intPresent);
    QFETCH(bool, stringPresent);
    QDir().mkpath(QFileInfo(path()).absolutePath());
    writeRaw(path(), file);
    auto prefs = openAt(path());
    const QString key = QStringLiteral("k");
    // The key counts as present in each row, even for null; only the typed read comes back empty.
    QVERIFY(prefs->containsKey(key));
    QCOMPARE(prefs->getBool(key).has_value(), boolPresent);
    QCOMPARE(prefs->getInt(key).has_value(), intPresent);
    QCOMPARE(prefs->getString(key).has_value(), stringPresent);
  }

  void wrongTypeAfterOverwriteReadsAsAbsent() {
    auto prefs = openAt(path());
    vt::test::wait(prefs->setInt(QStringLiteral("theme_mode"), 1));
    QCOMPARE(prefs->getString(QStringLiteral("theme_mode")), std::nullopt);
    vt::test::wait(prefs->setString(QStringLiteral("theme_mode"), QStringLiteral("dark")));
    // The new text replaces the integer outright, so the old type no longer answers.
    QCOMPARE(prefs->getInt(QStringLiteral("theme_mode")), std::nullopt);
    QCOMPARE(openAt(path())->getString(QStringLiteral("theme_mode")),
             std::optional<QString>(QStringLiteral("dark")));
  }

  void removeAndClearArePersisted() {
    auto prefs = openAt(path());
    vt::test::wait(prefs->setBool(QStringLiteral("a"), true));
    vt::test::wait(prefs->setBool(QStringLiteral("b"), true));
    vt::test::wait(prefs->remove(QStringLiteral("a")));
    // Removing a key that was never set completes without an error and leaves "b" alone.
    vt::test::wait(prefs->remove(QStringLiteral("never-set")));
    QVERIFY(!prefs->containsKey(QStringLiteral("a")));
    QCOMPARE(openAt(path())->keys(), QStringList{QStringLiteral("b")});
    vt::test::wait(prefs->clear());
    QVERIFY(prefs->keys().isEmpty());
    QVERIFY(openAt(path())->keys().isEmpty());
  }

  void burstOfUnawaitedWritesEndsWithTheLastValue() {
    auto prefs = openAt(path());
    // Starts 49 writes, 1 to 49, without waiting for them. Once the write of 50 is done, the file
    // must hold 50, so no earlier write may land after it.
    for (int i = 1; i < 50; ++i) vt::spawn(prefs->setInt(QStringLiteral("n"), i));
    vt::test::wait(prefs->setInt(QStringLiteral("n"), 50));
    QCOMPARE(openAt(path())->getInt(QStringLiteral("n")), std::optional<std::int64_t>(50));
    // Only the store's file remains in its folder: no temporary file is left behind.
    QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
             QStringList{QStringLiteral("shared_preferences.json")});
  }

  // The rows fail in different ways: text that breaks off, valid JSON whose root is a list, no
  // bytes, and nesting beyond the limit. At 200,000 levels, a parser that calls itself once per
  // level could run out of stack.
  void unparsableFileIsLoggedAndReadAsEmpty_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("torn") << QByteArray(R"({"a": tr)");
    QTest::newRow("not an object") << QByteArray(R"([1, 2])");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one level too deep") << nestedFile(SharedPreferences::kMaxNestingDepth + 1);
    QTest::newRow("200,000 levels") << nestedFile(200'000);
  }

  void unparsableFileIsLoggedAndReadAsEmpty() {
    QFETCH(QByteArray, file);
    QDir().mkpath(QFileInfo(path()).absolutePath());
    writeRaw(path(), file);
    // The message is logged while the store opens, so the capture has to be in place first.
    vt::log::Capture capture;
    auto prefs = openAt(path());
    QVERIFY(prefs->keys().isEmpty());
    QVERIFY(capture.contains(QStringLiteral("SharedPreferences: ignoring unreadable file ")));
    // The store stays usable after ignoring the file: the next write replaces the damaged content
    // with a readable one.
    vt::test::wait(prefs->setBool(QStringLiteral("x"), true));
    QCOMPARE(openAt(path())->getBool(QStringLiteral("x")), std::optional<bool>(true));
  }

  void nestingUpToTheLimitIsKept() {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // Brackets inside texts are no nesting.
    QByteArray file = nestedFile(SharedPreferences::kMaxNestingDepth);
    // Position 1 is just after the opening brace, so "t" comes before "k". The escaped quote in
    // the middle of the text must not be taken for its end, or the braces after it would count as
    // levels.
    file.insert(1, "\"t\": \"[[[[\\\"{{{{\", ");
    writeRaw(path(), file);
    auto prefs = openAt(path());
    QCOMPARE(prefs->keys(), (QStringList{QStringLiteral("t"), QStringLiteral("k")}));
    QCOMPARE(prefs->getString(QStringLiteral("t")),
             std::optional<QString>(QStringLiteral("[[[[\"{{{{")));
    // No getter returns a list, yet rewriting the file for "x" must keep the nested value under
    // "k".
    vt::test::wait(prefs->setBool(QStringLiteral("x"), true));
    QCOMPARE(openAt(path())->keys(),
             (QStringList{QStringLiteral("t"), QStringLiteral("k"), QStringLiteral("x")}));
  }

  void fileIsWrittenCompactly() {
    auto prefs = openAt(path());
    vt::test::wait(prefs->setBool(QStringLiteral("a"), true));
    vt::test::wait(prefs->setInt(QStringLiteral("n"), 5));
    vt::test::wait(prefs->setString(QStringLiteral("s"), QStringLiteral("x y")));
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the exact bytes: keys in the order they were set, no space outside the texts and no
    // newline at the end.
    QCOMPARE(file.readAll(), QByteArray(R"({"a":true,"n":5,"s":"x y"})"));
  }

  void failedWriteThrowsAndKeepsTheValueInMemory() {
    // The store's folder is a plain file, so nothing can be written below it.
    writeRaw(dir_.filePath(QStringLiteral("prefs")), QByteArray("x"));
    // Opening succeeds here, as it does for a missing file; only the write reports the problem.
    // The value set before the failure stays readable in memory.
    auto prefs = openAt(path());
    QVERIFY_THROWS_EXCEPTION(vt::Error, vt::test::wait(prefs->setBool(QStringLiteral("k"), true)));
    QCOMPARE(prefs->getBool(QStringLiteral("k")), std::optional<bool>(true));
  }

  void unreadableFileFailsToOpen() {
    // A folder where the file should be cannot be read as the store.
    QDir().mkpath(path());
    // Content that cannot be parsed is logged and read as empty, but a path that cannot be read at
    // all makes the open throw.
    QVERIFY_THROWS_EXCEPTION(vt::Error, openAt(path()));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Decides the role before a test object exists. The mere presence of the variable selects the
  // child branch, so it must not be set when the tests are started by hand.
  if (const char* childPath = std::getenv(kChildPathVariable))
    return runChild(QString::fromLocal8Bit(childPath));
  SharedPreferencesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "shared_preferences_test.moc"
