/*
 * Tests a keyed debouncer: a key scheduled again gets a new action and a fresh delay, while other
 * keys keep their own timers. The actions record that they ran in local variables, the event loop
 * is turned by spin or the QTRY macros so that real timers can fire, and the records are then
 * compared. The later cases cover early flushing and cancelling, and actions that reschedule,
 * destroy the debouncer or throw.
 */
#include "platform/async/debouncer.h"
#include "platform/async/task.h"
#include "tests/support/wait.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using vt::Debouncer;

class DebouncerTest : public QObject {
  Q_OBJECT

 private slots:
  void burstRunsTheLastActionOnceAfterTheDelay() {
    Debouncer debouncer(60ms);
    QStringList ran;
    QElapsedTimer sinceLast;
    for (int i = 1; i <= 5; ++i) {
      debouncer.schedule(QStringLiteral("week|goals"),
                         [&ran, i]() { ran.append(QString::number(i)); });
      // Restarted on every pass, so it measures from the last schedule. A timer left running from
      // the first one would fire about 20 ms after the last (60 ms less four gaps of 10 ms) and
      // fail the check for 60 below.
      sinceLast.start();
      vt::test::spin(10);
      QVERIFY(ran.isEmpty());
    }
    QTRY_COMPARE(ran, QStringList{QStringLiteral("5")});
    QVERIFY(sinceLast.elapsed() >= 60);
    QVERIFY(!debouncer.isPending(QStringLiteral("week|goals")));
    // Waits past another full delay, to show that the four replaced actions were dropped and not
    // merely late.
    vt::test::spin(100);
    QCOMPARE(ran, QStringList{QStringLiteral("5")});
  }

  void keysAreIndependent() {
    Debouncer debouncer(300ms);
    QStringList ran;
    debouncer.schedule(QStringLiteral("a"), [&]() { ran.append(QStringLiteral("a")); });
    // The delay given here overrides the constructor's 300 ms. The wide gap leaves time to see b
    // alone in the list before a joins it.
    debouncer.schedule(QStringLiteral("b"), 5ms, [&]() { ran.append(QStringLiteral("b")); });
    QTRY_COMPARE(ran, QStringList{QStringLiteral("b")});
    QVERIFY(debouncer.isPending(QStringLiteral("a")));
    QTRY_COMPARE(ran, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
  }

  void flushCancelAndFlushAll_data() {
    QTest::addColumn<QString>("operation");
    // What has run when the operation returns; ranLater is the whole list after the delays, so it
    // includes these entries too.
    QTest::addColumn<QStringList>("ranAtOnce");
    QTest::addColumn<QStringList>("ranLater");
    QTest::newRow("flush one") << QStringLiteral("flush b") << QStringList{QStringLiteral("b")}
                               << QStringList{QStringLiteral("b"), QStringLiteral("a"),
                                              QStringLiteral("c")};
    QTest::newRow("flush all") << QStringLiteral("flushAll")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                              QStringLiteral("c")}
                               << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                              QStringLiteral("c")};
    QTest::newRow("cancel one") << QStringLiteral("cancel b") << QStringList{}
                                << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    QTest::newRow("cancel all") << QStringLiteral("cancelAll") << QStringList{} << QStringList{};
    QTest::newRow("flush absent") << QStringLiteral("flush z") << QStringList{}
                                  << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c")};
  }

  void flushCancelAndFlushAll() {
    QFETCH(QString, operation);
    QFETCH(QStringList, ranAtOnce);
    QFETCH(QStringList, ranLater);
    Debouncer debouncer(20ms);
    QStringList ran;
    for (const QString& key : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
      debouncer.schedule(key, [&ran, key]() { ran.append(key); });
    }
    // Only the operations with a key have a second word, so words[1] is read just for "flush" and
    // "cancel".
    const QStringList words = operation.split(u' ');
    if (words[0] == QStringLiteral("flush")) debouncer.flush(words[1]);
    if (words[0] == QStringLiteral("flushAll")) debouncer.flushAll();
    if (words[0] == QStringLiteral("cancel")) debouncer.cancel(words[1]);
    if (words[0] == QStringLiteral("cancelAll")) debouncer.cancelAll();
    // The event loop has not turned since the schedules, so anything in the list was run by the
    // operation itself.
    QCOMPARE(ran, ranAtOnce);
    vt::test::spin(60);
    QCOMPARE(ran, ranLater);
    QVERIFY(debouncer.pendingKeys().isEmpty());
  }

  void actionMayRescheduleItsKeyOrDestroyTheDebouncer() {
    auto debouncer = std::make_unique<Debouncer>(5ms);
    int runs = 0;
    std::function<void()> again = [&]() {
      if (++runs < 3) {
        debouncer->schedule(QStringLiteral("k"), again);
      } else {
        // Destroys the debouncer while it is still running this action, on the third run; it must
        // not touch its own members once the action returns.
        debouncer.reset();
      }
    };
    debouncer->schedule(QStringLiteral("k"), again);
    // A loaded machine may run this one before the chain ends; it must never run once the
    // debouncer is gone.
    debouncer->schedule(QStringLiteral("other"), 200ms,
                        [&]() { QVERIFY2(debouncer != nullptr, "dropped action ran"); });
    QTRY_VERIFY(debouncer == nullptr);
    QCOMPARE(runs, 3);
    // Outlasts the 200 ms of the other key, so a timer that survived the debouncer would show
    // itself here.
    vt::test::spin(250);
  }

  void exceptionFromAnActionGoesToTheUncaughtHandler() {
    QStringList errors;
    vt::setUncaughtAsyncErrorHandler(
        [&](std::exception_ptr e) { errors.append(vt::describeError(e)); });
    Debouncer debouncer(5ms);
    bool laterRan = false;
    debouncer.schedule(QStringLiteral("bad"),
                       []() { throw vt::Error(std::string("save failed")); });
    debouncer.schedule(QStringLiteral("good"), 10ms, [&]() { laterRan = true; });
    // Due after the throwing action, so once it has run the error has been reported, and one
    // failure has not stopped the other timers.
    QTRY_VERIFY(laterRan);
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    vt::setUncaughtAsyncErrorHandler({});
    QCOMPARE(errors, QStringList{QStringLiteral("save failed")});
  }
};

QTEST_GUILESS_MAIN(DebouncerTest)
#include "debouncer_test.moc"
