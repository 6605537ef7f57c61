// The cards' rounded boxes are drawn from pictures kept per look; over any background and at any
// size they show what drawing the rounded rectangle in one go shows, pixel for pixel.
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/card_widgets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <memory>

using vt::cards::RoundedBox;

namespace {

QColor alpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(c.alphaF() * a));
  return c;
}

// Opaque stripes and a gradient, so that a box blended in another order than drawn shows.
QImage background(const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  QLinearGradient g(0, 0, size.width(), size.height());
  g.setColorAt(0, QColor(0x20, 0x60, 0xC0));
  g.setColorAt(0.5, QColor(0xF0, 0xE0, 0x30));
  g.setColorAt(1, QColor(0x10, 0x10, 0x10));
  p.fillRect(image.rect(), g);
  for (int x = 0; x < size.width(); x += 7) p.fillRect(QRect(x, 0, 2, size.height()), Qt::white);
  return image;
}

}  // namespace

class RoundedBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheRoundedRectangleDrawnAtOnce_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    const int card = int(RoundedBox::Kind::card);
    const int inset = int(RoundedBox::Kind::inset);
    const int sleep = int(RoundedBox::Kind::sleep);
    const int chip = int(RoundedBox::Kind::chip);
    QTest::newRow("card light") << card << false << QSize(300, 200);
    QTest::newRow("card dark") << card << true << QSize(300, 200);
    QTest::newRow("card tall and narrow") << card << false << QSize(40, 900);
    QTest::newRow("card of the least patched size") << card << true << QSize(29, 29);
    QTest::newRow("card smaller than its corners") << card << false << QSize(20, 26);
    QTest::newRow("inset light") << inset << false << QSize(180, 48);
    QTest::newRow("inset dark") << inset << true << QSize(180, 48);
    QTest::newRow("sleep light") << sleep << false << QSize(240, 70);
    QTest::newRow("sleep dark") << sleep << true << QSize(240, 70);
    QTest::newRow("chip light") << chip << false << QSize(96, 40);
    QTest::newRow("chip dark, lower than its corners") << chip << true << QSize(96, 28);
  }
  void showsTheRoundedRectangleDrawnAtOnce() {
    QFETCH(int, kind);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    const vt::ThemeData& theme = dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme();
    auto root = std::make_unique<QWidget>();
    new vt::ThemeScope(root.get(), theme);
    auto* box = new RoundedBox(RoundedBox::Kind(kind), root.get());
    box->resize(size);

    // Twice: the second time from the pictures the first one kept.
    for (int round = 0; round < 2; ++round) {
      QImage shown = background(size + QSize(6, 6));
      box->render(&shown, QPoint(3, 3), QRegion(), QWidget::DrawChildren);

      QImage expected = background(size + QSize(6, 6));
      {
        const vt::AppSemanticColors& c = theme.colors();
        QPainter p(&expected);
        p.translate(3, 3);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (RoundedBox::Kind(kind)) {
          case RoundedBox::Kind::card:
            p.setPen(QPen(c.borderSubtle, 1));
            p.setBrush(c.cardSurface);
            p.drawRoundedRect(r, 12, 12);
            break;
          case RoundedBox::Kind::inset:
            p.setPen(QPen(c.borderSubtle, 1));
            p.setBrush(alpha(c.insetSurface, 0.5));
            p.drawRoundedRect(r, 8, 8);
            break;
          case RoundedBox::Kind::sleep:
            p.setPen(QPen(alpha(c.sleepAccent, 0.5), 1));
            p.setBrush(alpha(c.sleepSurface, 0.3));
            p.drawRoundedRect(r, 8, 8);
            break;
          case RoundedBox::Kind::chip:
            p.setPen(QPen(c.sleepAccent, 0.8));
            p.setBrush(c.sleepSurface);
            p.drawRoundedRect(r, 14, 14);
            break;
        }
      }
      QCOMPARE(shown, expected);
    }
  }
};

QTEST_MAIN(RoundedBoxTest)
#include "rounded_box_test.moc"
