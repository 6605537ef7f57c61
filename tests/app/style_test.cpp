// The app's widget style over the two themes: the inner padding of fields and of buttons, and a
// scroll bar's thumb that stands out from its groove. Checked in rendered pixels.
#include "core/theme/app_fonts.h"
#include "core/theme/app_style.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

using namespace vt;

namespace {

// Draws the widget with its children into an image of its logical size at pixel ratio 1, so the
// tests can use widget coordinates directly as pixel coordinates.
QImage render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  // A new QImage holds undefined memory. The fill makes pixels the widget leaves unpainted
  // transparent instead of random.
  image.fill(Qt::transparent);
  widget.render(&image);
  return image;
}

// Whether `a` and `b` differ clearly (text ink against its background).
bool differs(QColor a, QColor b) {
  // The three channel distances are added and alpha is left out. Two greys 30 levels apart give 90
  // and still count as the same, while 31 levels give 93 and differ.
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) >
         90;
}

// The first and last columns within [from, to) of the rows around the middle where a pixel
// differs clearly from `background`; {-1, -1} when there is none.
std::pair<int, int> inkColumns(const QImage& image, QColor background, int from, int to) {
  int first = -1;
  int last = -1;
  const int middle = image.height() / 2;
  for (int x = from; x < to; ++x) {
    // Eleven rows are scanned, so the image has to be at least 11 pixels high. A height of 36
    // gives rows 13 to 23.
    for (int y = middle - 5; y <= middle + 5; ++y) {
      if (differs(image.pixelColor(x, y), background)) {
        if (first < 0) first = x;
        last = x;
        // One inked pixel is enough for a column. This leaves only the row loop, and the column
        // loop goes on so that `last` ends at the rightmost ink.
        break;
      }
    }
  }
  return {first, last};
}

const ThemeData& theme(bool dark) { return dark ? AppTheme::darkTheme() : AppTheme::lightTheme(); }

}  // namespace

// Each test puts one widget under a root with a ThemeScope, shows the root, waits until it is
// exposed and then measures the rendered image. The `_data` slots supply the rows, and a test body
// runs once per row.
class AppStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test, so every row runs with the same fonts and
  // style. The application takes ownership of the style object.
  void initTestCase() {
    AppFonts::loadBundledFonts();
    AppTheme::useFamiliesAsApplicationFont();
    QApplication::setStyle(new AppStyle);
  }

  void fieldsKeepTheirPaddingBeforeTheText_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("text");
    QTest::newRow("framed, light, English") << false << true << "me@example.com";
    QTest::newRow("framed, dark, Korean") << true << true << "비밀번호를 입력하세요";
    QTest::newRow("frameless stays flush") << false << false << "Inline section text";
  }
  void fieldsKeepTheirPaddingBeforeTheText() {
    QFETCH(bool, dark);
    QFETCH(bool, framed);
    QFETCH(QString, text);
    QWidget root;
    // Declared after the root, so the scope is destroyed before the widget it is attached to. The
    // field is a child of the root and is deleted with it.
    ThemeScope scope(&root, theme(dark));
    auto* field = new QLineEdit(text, &root);
    field->setFrame(framed);
    // A line edit made with a text has its cursor at the end and would scroll a long text to show
    // it. Position 0 keeps the first glyph in view, which is the one measured.
    field->setCursorPosition(0);
    field->resize(260, 36);
    root.resize(280, 50);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const QImage image = render(*field);
    // The background is sampled at row 3, under the top frame line and above the scanned rows 13
    // to 23, so it holds no text ink.
    const QColor base = image.pixelColor(field->width() / 2, 3);
    // Three columns at each side are left out, because a frame line there would count as ink.
    const auto [first, last] = inkColumns(image, base, 3, field->width() - 3);
    QVERIFY(first > 0);
    if (framed) {
      // Ink need not start exactly at a glyph's origin, so a band is accepted, from one pixel
      // before the padding to three after it.
      QVERIFY2(first >= AppStyle::kFieldPadding - 1, qPrintable(QString::number(first)));
      QVERIFY2(first <= AppStyle::kFieldPadding + 3, qPrintable(QString::number(first)));
      // Room for the padding on both sides in what the field asks for.
      QVERIFY(field->sizeHint().width() >=
              field->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17 +
                  2 * AppStyle::kFieldPadding);
    } else {
      // The scan starts at column 3, so a frameless field passes only with its first ink in
      // columns 3 to 5.
      QVERIFY2(first <= 5, qPrintable(QString::number(first)));
    }
  }

  void buttonsLeaveRoomBesideTheirText_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, light") << false << "Open Integrations";
    QTest::newRow("Korean, dark") << true << "연동 설정 열기";
    QTest::newRow("a long label") << false << "Request Account Deletion";
  }
  void buttonsLeaveRoomBesideTheirText() {
    QFETCH(bool, dark);
    QFETCH(QString, text);
    QWidget root;
    ThemeScope scope(&root, theme(dark));
    auto* button = new QPushButton(text, &root);
    button->setMinimumHeight(38);
    // The width is exactly what the button asks for, so the room measured beside the text comes
    // from its size hint and not from stretching.
    button->resize(button->sizeHint().width(), 38);
    root.resize(button->width() + 20, 60);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const QImage image = render(*button);
    const QColor face = image.pixelColor(button->width() / 2, 4);
    // Inside the frame (two pixels), the text's ink.
    const auto [first, last] = inkColumns(image, face, 3, button->width() - 3);
    QVERIFY(first > 0);
    // Columns to the right of the last ink. In a button 100 wide with its last ink at column 85
    // this is 14.
    const int right = button->width() - 1 - last;
    QVERIFY2(
        first >= AppStyle::kButtonPadding - 2 && right >= AppStyle::kButtonPadding - 2,
        qPrintable(QStringLiteral("%1 | %2 of %3").arg(first).arg(right).arg(button->width())));
  }

  // Emoji in a text of the themes' font draw from the colour emoji fallback: in colour, where a
  // missing emoji font shows boxes in the text colour.
  void emojiDrawInColour_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("text");
    QTest::newRow("light, English") << false << QStringLiteral("Workout 💪");
    QTest::newRow("dark, Korean") << true << QStringLiteral("점심 산책 🌿");
  }
  void emojiDrawInColour() {
    QFETCH(bool, dark);
    QFETCH(QString, text);
    // Families are tried in order, so the colour emoji font in last place serves only characters
    // the earlier ones lack.
    QCOMPARE(theme(dark).fontFamilies.last(), QStringLiteral("Noto Color Emoji"));
    QWidget root;
    ThemeScope scope(&root, theme(dark));
    auto* label = new QLabel(text, &root);
    // Changing a copy of the label's own font alters the size and keeps its families, and with
    // them the emoji fallback.
    QFont font = label->font();
    font.setPixelSize(28);
    label->setFont(font);
    label->resize(300, 48);
    root.resize(320, 60);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const QImage image = render(*label);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Grey text has saturation 0 and is not counted. The value limit drops nearly black
        // pixels, whose saturation can be high: (10, 0, 0) has saturation 255 but value 10.
        if (c.hsvSaturation() > 120 && c.value() > 80) ++coloured;
      }
    }
    QVERIFY2(coloured > 60, qPrintable(QString::number(coloured)));
  }

  // The thumb at the top of a vertical bar against the groove below it, and the same sideways.
  void theScrollBarThumbStandsOutFromItsGroove_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("light, vertical") << false << false;
    QTest::newRow("dark, vertical") << true << false;
    QTest::newRow("light, horizontal") << false << true;
    QTest::newRow("dark, horizontal") << true << true;
  }
  void theScrollBarThumbStandsOutFromItsGroove() {
    QFETCH(bool, dark);
    QFETCH(bool, horizontal);
    QWidget root;
    ThemeScope scope(&root, theme(dark));
    auto* bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, &root);
    // With Qt's usual geometry the thumb takes about 100 / (300 + 100), a quarter of the groove.
    // Value 0 puts it at the start, which leaves empty groove behind it to sample.
    bar->setRange(0, 300);
    bar->setPageStep(100);
    bar->setValue(0);
    const int extent = horizontal ? bar->sizeHint().height() : bar->sizeHint().width();
    bar->resize(horizontal ? QSize(300, extent) : QSize(extent, 300));
    root.resize(320, 320);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    // The option is filled by hand because the scroll bar's own initStyleOption is protected. It
    // has to match the bar's state, or the rectangles would not fit what is drawn.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarGroove, bar);
    QVERIFY(thumb.isValid() && groove.isValid());

    const QImage image = render(*bar);
    const QColor thumbColor = image.pixelColor(thumb.center());
    // Halfway between the end of the thumb and the end of the groove. A thumb ending at 74 in a
    // groove ending at 299 gives 186, well clear of both.
    const QPoint empty = horizontal
                             ? QPoint((thumb.right() + groove.right()) / 2, groove.center().y())
                             : QPoint(groove.center().x(), (thumb.bottom() + groove.bottom()) / 2);
    const QColor grooveColor = image.pixelColor(empty);
    const int difference = thumbColor.lightness() - grooveColor.lightness();
    const QString what =
        QStringLiteral("thumb %1, groove %2").arg(thumbColor.name(), grooveColor.name());
    // The sign matters: the thumb has to be at least 40 levels lighter than the groove in the dark
    // theme and at least 40 darker in the light one.
    if (dark) {
      QVERIFY2(difference >= 40, qPrintable(what));
    } else {
      QVERIFY2(difference <= -40, qPrintable(what));
    }
  }
};

QTEST_MAIN(AppStyleTest)
#include "style_test.moc"
