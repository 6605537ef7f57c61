/*
 * Checks the sleep chart in two ways: the geometry by its numbers, and the painter by reading
 * pixels from an off-screen image. The pixel tests build a second geometry from the same values
 * and the same 300 x 80 size, and use it to find where to look.
 */
#include "features/daily/application/sleep_chart_geometry.h"
#include "features/daily/presentation/sleep_chart_painter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using vt::daily::SleepChartGeometry;
using vt::daily::SleepChartStyle;

namespace {

const QColor kLine(200, 0, 0);
const QColor kGrid(0, 160, 0);

QImage paint(const std::vector<double>& values, const QStringList& labels = {}) {
  QImage image(300, 80, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  SleepChartStyle style{kLine, Qt::transparent, Qt::transparent, kGrid};
  vt::daily::paintSleepChart(p, QSizeF(300, 80), values, labels, style);
  return image;
}

// Leaves each channel a margin of 40, since smoothed edges blend the line with the white ground.
bool near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) < 40 &&
         std::abs(qGreen(pixel) - colour.green()) < 40 &&
         std::abs(qBlue(pixel) - colour.blue()) < 40;
}

}  // namespace

class SleepChartTest : public QObject {
  Q_OBJECT

 private slots:
  void theScale_data() {
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("yMax");
    // Both rows fit 1.1 times the larger of 8 and the top value: 8 x 1.1 = 8.8 and 12 x 1.1 =
    // 13.2.
    QTest::newRow("all zero") << 0.0 << 8.8;
    QTest::newRow("twelve hours") << 12.0 << 13.2;
  }
  void theScale() {
    QFETCH(double, top);
    QFETCH(double, yMax);
    const SleepChartGeometry g({0, 0, 0, top, 0, 0, 0}, 300, 80);
    QVERIFY(qFuzzyCompare(g.yMax, yMax));
    QCOMPARE(g.baseline, 60.0);
    QCOMPARE(g.y(0), 60.0);
    QVERIFY(qFuzzyCompare(g.y(g.yMax), 5.0));
    QCOMPARE(g.points({0, 0, 0, 0, 0, 0, 0}).back(), QPointF(300, 60));
  }

  void pointsAndGuidesArePaintedWhereTheScalePutsThem() {
    const QImage image = paint({0, 0, 0, 12, 0, 0, 0});
    // Seven points over 300 pixels stand 50 apart, so the twelve at index 3 is at x = 150. Its
    // height is 60 - 12 / 13.2 x 55 = 10.
    const SleepChartGeometry g({0, 0, 0, 12, 0, 0, 0}, 300, 80);
    // Point centres: the baseline for the zeros, near the top for twelve hours.
    QVERIFY(near(image.pixel(50, 60), kLine));
    QVERIFY(near(image.pixel(150, int(g.y(12))), kLine));
    QVERIFY(g.y(12) < 12);
    // The 8-hour guide away from the curve.
    QVERIFY(near(image.pixel(20, int(std::round(g.y(8)))), kGrid) ||
            image.pixel(20, int(std::round(g.y(8)))) != qRgb(255, 255, 255));
    // Nothing above the scale's top.
    QCOMPARE(image.pixel(250, 1), qRgb(255, 255, 255));
  }

  void theLastPointIsLarger() {
    const QImage image = paint({7, 7, 7, 7, 7, 7, 7});
    const SleepChartGeometry g({7, 7, 7, 7, 7, 7, 7}, 300, 80);
    const int y = int(std::round(g.y(7)));
    // 5 pixels beside a middle point lies outside its 4.5 halo; beside the last one inside its 6.
    QCOMPARE(image.pixel(150 - 5, y - 5), qRgb(255, 255, 255));
    // The last point's centre is at x = 300, just past the final pixel column, so only its left
    // part can be sampled.
    QVERIFY(image.pixel(300 - 4, y - 4) != qRgb(255, 255, 255));
  }

  // A label is passed on purpose: without values even the labels must stay away.
  void noValuesPaintNothing() {
    const QImage image = paint({}, {"3/9"});
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));
  }
};

QTEST_MAIN(SleepChartTest)
#include "sleep_chart_test.moc"
