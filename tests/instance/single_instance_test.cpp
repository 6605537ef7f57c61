// The one-instance rule over a real lock file and local socket: the first holds the folder, a
// later one is refused and asks the first to show itself, the folder is free again once the first
// has gone, and a lock left by a process that ended is taken over.
#include "platform/instance/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using vt::SingleInstance;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void aLaterStartIsRefusedAndAsksTheFirstToShowItself() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config/Vantrel"));
    auto first = std::make_unique<SingleInstance>(folder);
    QVERIFY(first->acquire());
    QSignalSpy asked(first.get(), &SingleInstance::activationRequested);

    SingleInstance second(folder);
    QVERIFY(!second.acquire());
    QVERIFY(asked.wait(5000));
    QCOMPARE(asked.count(), 1);

    // Another folder is another user's instance.
    SingleInstance elsewhere(dir.filePath(QStringLiteral("other")));
    QVERIFY(elsewhere.acquire());

    first.reset();
    SingleInstance third(folder);
    QVERIFY(third.acquire());
  }

  void aStrayConnectionAsksNothing() {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QVERIFY(first.acquire());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QLocalSocket stray;
    stray.connectToServer(SingleInstance::serverNameFor(dir.path()));
    QVERIFY(stray.waitForConnected(2000));
    stray.write("delete everything\n");
    QVERIFY(stray.waitForBytesWritten(2000));
    QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(asked.count(), 0);
  }

  void aLockLeftByAnEndedProcessIsTakenOver() {
    QTemporaryDir dir;
    // The lock file of a process that no longer runs (pid 2^22 + 1 is above Linux's pid range).
    QFile stale(dir.filePath(QStringLiteral("instance.lock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("4194305\nvantrel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(dir.path());
    QVERIFY(instance.acquire());
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
