// The cards' rounded boxes are drawn from pictures kept per look; over any background, at any
// size, in any part painted and at the pixel ratio of the device painted they show what drawing
// the rounded rectangle in one go shows, pixel for pixel.
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/card_widgets.h"
#include "tests/support/striped_background.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <functional>
#include <memory>

using vt::cards::RoundedBox;

namespace {

// Scales the alpha the colour already has instead of replacing it: 0.8 scaled by 0.5 gives 0.4.
QColor alpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(c.alphaF() * a));
  return c;
}

}  // namespace

// Both tests paint a shape over two equal striped backgrounds, once through the card code and once
// with plain painter calls, and allow no difference at all. The stripes show through translucent
// fills, so an error in blending shows as well as one in shape.
class RoundedBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheRoundedRectangleDrawnAtOnce_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpr");
    // The part of the box painted (logical, in the box), or all of it when empty.
    QTest::addColumn<QRegion>("part");
    const int card = int(RoundedBox::Kind::card);
    const int inset = int(RoundedBox::Kind::inset);
    const int sleep = int(RoundedBox::Kind::sleep);
    const int chip = int(RoundedBox::Kind::chip);
    QTest::newRow("card light") << card << false << QSize(300, 200) << 1 << QRegion();
    QTest::newRow("card dark") << card << true << QSize(300, 200) << 1 << QRegion();
    QTest::newRow("card tall and narrow") << card << false << QSize(40, 900) << 1 << QRegion();
    QTest::newRow("card of the least patched size")
        << card << true << QSize(29, 29) << 1 << QRegion();
    // Two corners of radius 12 need 24 pixels, but the box is 20 wide. Qt limits a radius to half
    // the rectangle's side, so the corners become elliptical.
    QTest::newRow("card smaller than its corners")
        << card << false << QSize(20, 26) << 1 << QRegion();
    QTest::newRow("inset light") << inset << false << QSize(180, 48) << 1 << QRegion();
    QTest::newRow("inset dark") << inset << true << QSize(180, 48) << 1 << QRegion();
    QTest::newRow("sleep light") << sleep << false << QSize(240, 70) << 1 << QRegion();
    QTest::newRow("sleep dark") << sleep << true << QSize(240, 70) << 1 << QRegion();
    QTest::newRow("chip light") << chip << false << QSize(96, 40) << 1 << QRegion();
    // The outline is 27 high, so the radius of 14 is limited to 13.5 vertically.
    QTest::newRow("chip dark, lower than its corners")
        << chip << true << QSize(96, 28) << 1 << QRegion();
    QTest::newRow("card, very tall") << card << false << QSize(420, 1900) << 1 << QRegion();
    QTest::newRow("card at pixel ratio 2") << card << false << QSize(300, 500) << 2 << QRegion();
    QTest::newRow("inset at pixel ratio 2") << inset << true << QSize(180, 260) << 2 << QRegion();
    QTest::newRow("chip at pixel ratio 2") << chip << false << QSize(96, 40) << 2 << QRegion();
    // Rows 5 to 44 start inside the top corners, which end at row 12, and run on into the straight
    // sides.
    QTest::newRow("card, a band across a corner")
        << card << true << QSize(300, 600) << 1 << QRegion(0, 5, 300, 40);
    // The region joins a strip of the left side away from the corners, a strip of the right side
    // that cuts into both its corners, and a piece of the bottom edge.
    QTest::newRow("card, two parts across its sides")
        << card << false << QSize(300, 600) << 1
        << (QRegion(0, 100, 7, 300) + QRegion(290, 3, 10, 590) + QRegion(40, 595, 100, 5));
    QTest::newRow("sleep, a part at pixel ratio 2")
        << sleep << false << QSize(240, 300) << 2 << QRegion(3, 0, 30, 200);
  }
  void showsTheRoundedRectangleDrawnAtOnce() {
    QFETCH(int, kind);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(int, dpr);
    QFETCH(QRegion, part);
    const vt::ThemeData& theme = dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme();
    auto root = std::make_unique<QWidget>();
    // The scope and the box are children of root, which deletes them.
    new vt::ThemeScope(root.get(), theme);
    auto* box = new RoundedBox(RoundedBox::Kind(kind), root.get());
    box->resize(size);

    // Twice: the second time from the pictures the first one kept.
    for (int round = 0; round < 2; ++round) {
      // The margin of 3 on each side makes paint outside the box show as a difference. For the
      // part starting at (0, 5) the target is (3, 8), which keeps the box's own origin at (3, 3),
      // where the expected drawing has it. Rendering with DrawChildren alone leaves out the window
      // background, which would cover the stripes.
      QImage shown = vt::test::stripedBackground(size + QSize(6, 6), dpr);
      // A part is rendered with its top left corner at the offset.
      box->render(&shown, QPoint(3, 3) + part.boundingRect().topLeft(), part,
                  QWidget::DrawChildren);

      QImage expected = vt::test::stripedBackground(size + QSize(6, 6), dpr);
      {
        const vt::AppSemanticColors& c = theme.colors();
        // The painter lives in its own block so that it has finished with the image before the
        // comparison.
        QPainter p(&expected);
        p.translate(3, 3);
        // An empty region means the whole box to render, but as a clip it would let nothing
        // through.
        if (!part.isEmpty()) p.setClipRegion(part);
        p.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on its line, so half a pixel of inset keeps a pen of width 1 inside
        // the box: at width 300 the line runs from 0.5 to 299.5 and the stroke covers 0 to 300.
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (RoundedBox::Kind(kind)) {
          case RoundedBox::Kind::card:
            p.setPen(QPen(c.borderSubtle, 1));
            p.setBrush(c.cardSurface);
            p.drawRoundedRect(r, 12, 12);
            break;
          case RoundedBox::Kind::inset:
            p.setPen(QPen(c.borderSubtle, 1));
            // Here just the fill is made fainter; the sleep box below scales its border as well.
            p.setBrush(alpha(c.insetSurface, 0.5));
            p.drawRoundedRect(r, 8, 8);
            break;
          case RoundedBox::Kind::sleep:
            p.setPen(QPen(alpha(c.sleepAccent, 0.5), 1));
            p.setBrush(alpha(c.sleepSurface, 0.3));
            p.drawRoundedRect(r, 8, 8);
            break;
          case RoundedBox::Kind::chip:
            // The chip takes both colours as the theme has them, with a pen thinner than one
            // pixel.
            p.setPen(QPen(c.sleepAccent, 0.8));
            p.setBrush(c.sleepSurface);
            p.drawRoundedRect(r, 14, 14);
            break;
        }
      }
      QCOMPARE(shown, expected);
    }
  }

  // Shapes filled in bands of rows show what filling them at once shows, pixel for pixel: tall
  // and narrow translucent rounded rectangles (a tile's body), a path of arcs (its accent bar),
  // an ellipse, in a flat colour or a gradient, at whole and fractional places, at pixel ratios
  // 1, 2, 3 and 1.25 (filled at once there), inside a clip of the painter's own.
  void shapesFilledInBandsAreThoseFilledAtOnce_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("clip");
    // With a radius of 4 at both sides, only 0.37 of the width is left between the corners.
    const QRectF tall(0, 0, 8.37, 301.5);
    const QRectF placed(3.4, 5.7, 61.25, 97.3);
    QTest::newRow("rounded, tall") << 0 << false << tall << 1.0 << QRect();
    QTest::newRow("rounded, tall, gradient") << 0 << true << tall << 1.0 << QRect();
    QTest::newRow("rounded, placed, gradient") << 0 << true << placed << 1.0 << QRect();
    QTest::newRow("rounded, pixel ratio 2") << 0 << true << tall << 2.0 << QRect();
    QTest::newRow("rounded, pixel ratio 3") << 0 << false << placed << 3.0 << QRect();
    QTest::newRow("rounded, pixel ratio 1.25") << 0 << true << placed << 1.25 << QRect();
    // The clip cuts off both ends of the shape and its right side, so bands that replaced the
    // painter's clip instead of narrowing it would paint outside.
    QTest::newRow("rounded, in a clip") << 0 << false << tall << 1.0 << QRect(0, 37, 6, 150);
    QTest::newRow("bar") << 1 << true << tall << 1.0 << QRect();
    QTest::newRow("bar, pixel ratio 2") << 1 << false << placed << 2.0 << QRect();
    QTest::newRow("ellipse") << 2 << false << placed << 1.0 << QRect();
    QTest::newRow("ellipse, pixel ratio 2, in a clip")
        << 2 << true << placed << 2.0 << QRect(10, 0, 30, 70);
    QTest::newRow("shorter than a band") << 0 << true << QRectF(1.5, 2.25, 20, 9.6) << 1.0
                                         << QRect();
  }
  void shapesFilledInBandsAreThoseFilledAtOnce() {
    QFETCH(int, shape);
    QFETCH(bool, gradient);
    QFETCH(QRectF, rect);
    QFETCH(qreal, dpr);
    QFETCH(QRect, clip);
    // Rounded outwards to whole pixels, so the partly covered pixels at the edges are within the
    // bounds: 8.37 by 301.5 becomes 9 by 302.
    const QRect bounds = rect.toAlignedRect();
    // A strip 4 wide with its left corners rounded. Qt counts angles anticlockwise from three
    // o'clock, so the first arc runs from the top to the left and the second from the left to the
    // bottom. Closing the path draws the straight right side.
    QPainterPath bar;
    bar.moveTo(rect.left() + 4, rect.top());
    bar.arcTo(QRectF(rect.topLeft(), QSizeF(8, 8)), 90, 90);
    bar.lineTo(rect.left(), rect.bottom() - 4);
    bar.arcTo(QRectF(rect.left(), rect.bottom() - 8, 8, 8), 180, 90);
    bar.lineTo(rect.left() + 4, rect.bottom());
    bar.closeSubpath();
    // Both images go through the same setup and differ just in the last step, so a mismatch comes
    // from the banding.
    auto paint = [&](QImage& image, bool inBands) {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      if (!clip.isNull()) p.setClipRect(clip);
      // The gradient spans the whole shape, so a row's colour depends on its place in the shape
      // and not in its band.
      QLinearGradient g(0, rect.top(), 0, rect.bottom());
      g.setColorAt(0, QColor(0x4F, 0x46, 0xE5, 0x60));
      g.setColorAt(1, QColor(0xE5, 0x46, 0x4F, 0x20));
      p.setPen(Qt::NoPen);
      // The fill is translucent, so a row painted by two bands would come out stronger, and a row
      // missed would show bare stripes.
      p.setBrush(gradient ? QBrush(g) : QBrush(QColor(0x4F, 0x46, 0xE5, 0x5A)));
      // Draws the complete shape on every call and leaves the painter's state alone, so it can be
      // run again under a different clip.
      const std::function<void()> fill = [&] {
        if (shape == 0) p.drawRoundedRect(rect, 4, 4);
        if (shape == 1) p.drawPath(bar);
        if (shape == 2) p.drawEllipse(rect);
      };
      if (inBands) {
        vt::cards::fillInBands(p, bounds, dpr, fill);
      } else {
        fill();
      }
    };
    // Large enough for both main rectangles: one reaches 64.65 across, the other 301.5 down.
    const QSize size(72, 310);
    QImage expected = vt::test::stripedBackground(size, dpr);
    paint(expected, false);
    QImage banded = vt::test::stripedBackground(size, dpr);
    paint(banded, true);
    QVERIFY(banded == expected);
  }
};

// The boxes are widgets, which need the full QApplication this macro creates.
QTEST_MAIN(RoundedBoxTest)
#include "rounded_box_test.moc"
