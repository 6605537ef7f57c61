#include "platform/async/stream.h"
#include "platform/async/task.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QThread>

using vt::BroadcastController;
using vt::Sink;
using vt::Stream;

namespace {

// A source that counts its listeners and stops, and lets the test push values.
struct ProbeSource {
  int started = 0;
  int stopped = 0;
  std::vector<Sink<int>> sinks;

  Stream<int> stream() {
    return Stream<int>([this](Sink<int> sink) -> std::function<void()> {
      ++started;
      sinks.push_back(sink);
      return [this]() { ++stopped; };
    });
  }
};

QCoro::Task<int> answerLater(int value) {
  co_await QCoro::sleepFor(std::chrono::milliseconds(5));
  co_return value;
}

}  // namespace

class StreamTest : public QObject {
  Q_OBJECT

 private slots:
  void deliversNothingBeforeListenReturns() {
    std::vector<int> got;
    auto sub = Stream<int>::value(7).listen([&](const int& v) { got.push_back(v); });
    QVERIFY(got.empty());
    QTRY_COMPARE(got, std::vector<int>{7});
  }

  void cancelStopsSourceAndDelivery() {
    ProbeSource probe;
    std::vector<int> got;
    auto sub = probe.stream().listen([&](const int& v) { got.push_back(v); });
    probe.sinks[0].add(1);
    QCOMPARE(got, std::vector<int>{1});
    sub.cancel();
    QCOMPARE(probe.stopped, 1);
    probe.sinks[0].add(2);
    QCOMPARE(got, std::vector<int>{1});
  }

  void deliveryFromWorkerThreadArrivesOnUiThread() {
    ProbeSource probe;
    QThread* deliveredOn = nullptr;
    auto sub = probe.stream().listen([&](const int&) { deliveredOn = QThread::currentThread(); });
    auto sink = probe.sinks[0];
    QThread* worker = QThread::create([sink]() { sink.add(3); });
    worker->start();
    worker->wait();
    delete worker;
    QTRY_VERIFY(deliveredOn != nullptr);
    QCOMPARE(deliveredOn, QThread::currentThread());
  }

  void switchMapDropsPreviousInner() {
    ProbeSource outer;
    ProbeSource innerA;
    ProbeSource innerB;
    std::vector<int> got;
    auto sub = outer.stream()
                   .switchMap([&](const int& which) { return which == 0 ? innerA.stream() : innerB.stream(); })
                   .listen([&](const int& v) { got.push_back(v); });
    outer.sinks[0].add(0);
    innerA.sinks[0].add(10);
    outer.sinks[0].add(1);
    QCOMPARE(innerA.stopped, 1);
    innerA.sinks[0].add(11);
    innerB.sinks[0].add(20);
    QCOMPARE(got, (std::vector<int>{10, 20}));
    sub.cancel();
    QCOMPARE(outer.stopped, 1);
    QCOMPARE(innerB.stopped, 1);
  }

  void broadcastReplaysCurrentValueToLateListener() {
    BroadcastController<QString> controller(true);
    controller.add(QStringLiteral("a"));
    controller.add(QStringLiteral("b"));
    QStringList got;
    auto sub = controller.stream().listen([&](const QString& v) { got.append(v); });
    QTRY_COMPARE(got, QStringList{QStringLiteral("b")});
    controller.add(QStringLiteral("c"));
    QTRY_COMPARE(got, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
  }

  void mapTransformsAndCarriesErrors() {
    ProbeSource probe;
    QStringList got;
    QString error;
    auto sub = probe.stream()
                   .map([](const int& v) {
                     if (v < 0) throw vt::Error(std::string("negative"));
                     return QString::number(v * 2);
                   })
                   .listen([&](const QString& v) { got.append(v); },
                           [&](std::exception_ptr e) { error = vt::describeError(e); });
    probe.sinks[0].add(2);
    probe.sinks[0].add(-1);
    probe.sinks[0].add(5);
    QCOMPARE(got, QStringList{QStringLiteral("4")});
    QCOMPARE(error, QStringLiteral("negative"));
  }

  void testWaitReturnsValueAndRethrows() {
    QCOMPARE(vt::test::wait(answerLater(42)), 42);
    auto failing = []() -> QCoro::Task<int> {
      co_await QCoro::sleepFor(std::chrono::milliseconds(1));
      throw vt::Error(std::string("boom"));
    };
    QVERIFY_THROWS_EXCEPTION(vt::Error, vt::test::wait(failing()));
  }
};

QTEST_GUILESS_MAIN(StreamTest)
#include "stream_test.moc"
