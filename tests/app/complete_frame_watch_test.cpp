// The start-up benchmark's stopping point: the watch fires once, after the first frame in which
// every named widget of the window has painted, and not before.
#include "app/complete_frame_watch.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using vt::app::CompleteFrameWatch;

class CompleteFrameWatchTest : public QObject {
  Q_OBJECT

 private slots:
  void firesAfterTheFrameHoldingTheNamedWidgets_data() {
    QTest::addColumn<QStringList>("names");
    // Whether the second label ("late") is shown with the window, or only later.
    QTest::addColumn<bool>("lateShownAtOnce");
    // Whether the watch fires before the late label is shown.
    QTest::addColumn<bool>("firesEarly");
    QTest::newRow("no names: the first frame") << QStringList() << false << true;
    QTest::newRow("one shown label") << QStringList{"early"} << false << true;
    QTest::newRow("both labels shown at once") << QStringList{"early", "late"} << true << true;
    QTest::newRow("a label shown later") << QStringList{"early", "late"} << false << false;
    QTest::newRow("only the later label") << QStringList{"late"} << false << false;
  }
  void firesAfterTheFrameHoldingTheNamedWidgets() {
    QFETCH(QStringList, names);
    QFETCH(bool, lateShownAtOnce);
    QFETCH(bool, firesEarly);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* early = new QLabel("early", &window);
    early->setObjectName("early");
    auto* late = new QLabel("late", &window);
    late->setObjectName("late");
    layout->addWidget(early);
    layout->addWidget(late);
    late->setVisible(lateShownAtOnce);
    // Another window's widget of the same name does not count.
    QLabel other("late");
    other.setObjectName("late");
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    int fired = 0;
    CompleteFrameWatch watch(&window, names, [&] { ++fired; });
    window.resize(200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QCOMPARE(fired, firesEarly ? 1 : 0);
    late->show();
    QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 2000);
    // Once only, whatever paints later.
    early->setText("changed");
    window.update();
    QTest::qWait(50);
    QCOMPARE(fired, 1);
  }
};

QTEST_MAIN(CompleteFrameWatchTest)
#include "complete_frame_watch_test.moc"
