// The weekly page's section boxes and day columns are drawn from the kept box pictures; over any
// background, at any size and pixel ratio, in any part painted, they show what stroking and
// filling their rounded rectangle in one go shows, pixel for pixel.
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "tests/support/striped_background.h"

#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// A section box of `radius`, or its rounded rectangle stroked and filled at once.
class BoxProbe final : public QWidget {
 public:
  BoxProbe(qreal radius, bool atOnce, QWidget* parent)
      : QWidget(parent), radius_(radius), atOnce_(atOnce) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!atOnce_) {
      vt::weekly::paintSectionBox(this, radius_);
      return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const vt::AppSemanticColors& c = vt::semanticColors(this);
    p.setPen(QPen(c.borderSubtle, 1));
    p.setBrush(radius_ > 0 ? QBrush(c.cardSurface) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
  }

 private:
  qreal radius_;
  bool atOnce_;
};

}  // namespace

class SectionLookTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesShowTheirRoundedRectangleDrawnAtOnce_data() {
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPoint>("offset");
    // The part of the box painted (logical, in the box), or all of it when empty.
    QTest::addColumn<QRegion>("part");
    struct Shape {
      const char* name;
      QSize size;
      QRegion part;
    };
    const Shape shapes[] = {
        {"wide", QSize(300, 200), QRegion()},
        {"tall and narrow", QSize(40, 900), QRegion()},
        {"of the least patched size", QSize(21, 21), QRegion()},
        {"smaller than its corners", QSize(18, 14), QRegion()},
        {"a band across a corner", QSize(300, 600), QRegion(0, 5, 300, 40)},
        {"parts across its sides", QSize(300, 600),
         QRegion(0, 100, 7, 300) + QRegion(290, 3, 10, 590) + QRegion(40, 595, 100, 5)},
    };
    for (const qreal radius : {8.0, 0.0}) {
      for (const bool dark : {false, true}) {
        for (const qreal dpr : {1.0, 1.25, 2.0}) {
          for (const Shape& shape : shapes) {
            for (const QPoint offset : {QPoint(3, 3), QPoint(0, 1)}) {
              QTest::addRow("radius %g, %s, ratio %g, %s, at %d,%d", radius,
                            dark ? "dark" : "light", dpr, shape.name, offset.x(), offset.y())
                  << radius << dark << shape.size << dpr << offset << shape.part;
            }
          }
        }
      }
    }
  }
  void boxesShowTheirRoundedRectangleDrawnAtOnce() {
    QFETCH(qreal, radius);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(QPoint, offset);
    QFETCH(QRegion, part);
    const vt::ThemeData& theme = dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme();
    auto root = std::make_unique<QWidget>();
    new vt::ThemeScope(root.get(), theme);
    auto* box = new BoxProbe(radius, false, root.get());
    auto* atOnce = new BoxProbe(radius, true, root.get());
    box->resize(size);
    atOnce->resize(size);

    // Twice: the second time from the pictures the first one kept.
    for (int round = 0; round < 2; ++round) {
      const auto render = [&](QWidget* w) {
        QImage image = vt::test::stripedBackground(size + QSize(6, 6), dpr);
        w->render(&image, offset + part.boundingRect().topLeft(), part, QWidget::DrawChildren);
        return image;
      };
      QCOMPARE(render(box), render(atOnce));
    }
  }
};

QTEST_MAIN(SectionLookTest)
#include "section_look_test.moc"
