/*
 * Tests what is logged when an exception escapes a spawned coroutine or a Qt event handler. Each
 * test captures the log and filters it to the handlers' own lines, expecting a message line and a
 * stack line, or none when no handler is installed. The handlers are installed once before the
 * tests, so a test that removes one has to install it again.
 */
#include "platform/async/error_handlers.h"
#include "platform/async/error_routing_application.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QRegularExpression>
#include <QTest>

#include <chrono>

namespace {

// An object whose handler of user events throws, as a faulty paint or click handler would.
class ThrowingReceiver : public QObject {
  Q_OBJECT

 public:
  int handled = 0;

  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw vt::Error(std::string("paint failed"));
    if (e->type() == QEvent::Type(QEvent::User + 1)) {
      ++handled;
      return true;
    }
    return QObject::event(e);
  }
};

// Suspends before it throws, so the exception arises from the event loop and not inside the spawn
// call. The flag is set in the same resumption as the throw, so a test that sees it true knows the
// exception has left the body.
QCoro::Task<> failLater(bool* reached) {
  co_await QCoro::sleepFor(std::chrono::milliseconds(5));
  *reached = true;
  throw vt::Error(std::string("sync download failed"));
}

QStringList handlerLines(const vt::log::Capture& capture) {
  QStringList lines;
  for (const QString& line : capture.lines()) {
    if (line.startsWith(QStringLiteral(">>> "))) lines.append(line);
  }
  return lines;
}

}  // namespace

class ErrorHandlersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vt::installGlobalErrorHandlers(); }

  void exceptionEscapingAFireAndForgetTaskWritesTwoLines() {
    vt::log::Capture capture;
    bool reached = false;
    vt::spawn(failLater(&reached));
    QTRY_VERIFY(reached);
    const QStringList lines = handlerLines(capture);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral(">>> Uncaught asynchronous error: sync download failed"));
    // Only the start is compared, since the frames after it vary with the build and platform.
    QVERIFY2(lines[1].startsWith(QStringLiteral(">>> Stack: #0 ")), qPrintable(lines[1]));
    // Marked handled: the process goes on and later tasks still run.
    QCOMPARE(vt::test::wait([]() -> QCoro::Task<int> { co_return 3; }()), 3);
  }

  void exceptionEscapingAnEventHandlerWritesTwoLinesThenTheDefaultReport_data() {
    QTest::addColumn<bool>("posted");
    QTest::newRow("sent") << false;
    QTest::newRow("posted") << true;
  }

  void exceptionEscapingAnEventHandlerWritesTwoLinesThenTheDefaultReport() {
    QFETCH(bool, posted);
    ThrowingReceiver receiver;
    receiver.setObjectName(QStringLiteral("weekGrid"));
    vt::log::Capture capture;
    // Has to be registered before the event is delivered, and fails the test if the warning never
    // comes. The number 1000 is QEvent::User, and the quoted name is the object name set above.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^Exception caught while delivering event 1000 to ThrowingReceiver "
                             "'weekGrid': paint failed$")));
    if (posted) {
      QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
      // Posted events of equal priority arrive in order, so once this one is counted the first has
      // already thrown and the loop has carried on.
      QCoreApplication::postEvent(&receiver, new QEvent(QEvent::Type(QEvent::User + 1)));
      QTRY_COMPARE(receiver.handled, 1);
    } else {
      QEvent event(QEvent::User);
      // A sent event is delivered within this call; false shows that the exception was caught on
      // the way and the event counted as not handled.
      QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), false);
    }
    const QStringList lines = handlerLines(capture);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral(">>> UI error: paint failed"));
    QVERIFY2(lines[1].startsWith(QStringLiteral(">>> Stack: #0 ")), qPrintable(lines[1]));
  }

  void withoutInstalledHandlerOnlyTheDefaultReportRuns() {
    // An empty function removes the handler, which leaves only Qt's warning to expect.
    vt::setUiErrorHandler({});
    ThrowingReceiver receiver;
    vt::log::Capture capture;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("paint failed$")));
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    QVERIFY(handlerLines(capture).isEmpty());
    // initTestCase runs only once, so the handler must be put back here for any test that follows.
    vt::installGlobalErrorHandlers();
  }
};

int main(int argc, char** argv) {
  // Written by hand because the usual QtTest main would create a plain QCoreApplication, and the
  // event tests need this class to catch what escapes a handler.
  vt::ErrorRoutingApplication<QCoreApplication> app(argc, argv);
  ErrorHandlersTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_handlers_test.moc"
