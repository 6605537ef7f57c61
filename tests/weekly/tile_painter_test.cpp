// The time-block tile: status groups, colours, geometry of bar, check mark and badge, and the
// background cache.
#include "core/theme/app_fonts.h"
#include "core/widgets/time_block_tile_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using vt::TimeBlockTilePainter;
using Group = TimeBlockTilePainter::StatusGroup;

namespace {

const QColor kBlue(0x4F, 0x46, 0xE5);

QImage render(TimeBlockTilePainter& painter, const TimeBlockTilePainter::Tile& tile, QSize size,
              bool dark) {
  QImage image(size + QSize(60, 60), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  painter.paint(p, QRectF(QPointF(30, 30), QSizeF(size)), tile, dark);
  return image;
}

// The tile's title drawn as text, line by line, at the baselines the painter uses (a title that
// is not struck out).
void drawTitleAsText(QPainter& p, TimeBlockTilePainter& painter, const QRectF& rect,
                     const TimeBlockTilePainter::Tile& tile) {
  const bool badge = TimeBlockTilePainter::badgeColor(tile.priorityBadge).has_value();
  const QRectF box = TimeBlockTilePainter::titleRect(rect.size(), badge).translated(rect.topLeft());
  const QFont font = TimeBlockTilePainter::titleFont();
  const QFontMetricsF metrics(font);
  p.setFont(font);
  p.setPen(TimeBlockTilePainter::titleColor(tile.textColor, tile.status));
  qreal y = box.top();
  for (const QString& line : painter.titleLines(tile.title, box.width(), tile.maxLines)) {
    const qreal baseline = y + (10.5 * 1.2 - metrics.height()) / 2 + metrics.ascent();
    p.drawText(QPointF(box.left(), baseline), line);
    y += 10.5 * 1.2;
  }
}

// The title's lines as shaping the text for every line and cutting the rest with
// QFontMetricsF::elidedText gives them.
QStringList linesByElidedText(const QString& title, qreal width, int maxLines) {
  const QFont font = TimeBlockTilePainter::titleFont();
  const QFontMetricsF metrics(font);
  QTextLayout text(title, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text.setTextOption(option);
  text.beginLayout();
  QStringList lines;
  for (int i = 0; i < maxLines; ++i) {
    QTextLine line = text.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    const int start = line.textStart();
    if (i == maxLines - 1 && start + line.textLength() < title.size()) {
      lines << metrics.elidedText(title.mid(start), Qt::ElideRight, width);
    } else {
      const QString piece = title.mid(start, line.textLength()).trimmed();
      lines << (metrics.horizontalAdvance(piece) > width
                    ? metrics.elidedText(piece, Qt::ElideRight, width)
                    : piece);
    }
  }
  text.endLayout();
  return lines;
}

}  // namespace

class TilePainterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(vt::AppFonts::loadBundledFonts() > 0); }

  // The title is drawn exactly as text drawn line by line would be: Latin and Hangul, wrapped,
  // broken and cut lines, a badge, at fractional places and at a device pixel ratio of 2, painted
  // twice (the second time from the kept layout). The reference draws the tile untitled, then
  // the text.
  void titlesDrawLikeText_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("dpr");
    const QRectF whole(30, 30, 90, 40);
    const QRectF fractional(30.3, 31.71, 87.43, 38.6);
    QTest::newRow("latin") << "Deep work"
                           << "planned" << 1 << "" << whole << 1.0;
    QTest::newRow("latin fractional") << "Deep work"
                                      << "done" << 1 << "" << fractional << 1.0;
    QTest::newRow("hangul") << "팀 회의 준비"
                            << "important" << 2 << "" << fractional << 1.0;
    QTest::newRow("mixed wrapped") << "Plan 리뷰 and the quarterly board"
                                   << "planned" << 3 << "" << fractional << 1.0;
    QTest::newRow("cut with ellipsis") << "Sketch the new board layout again"
                                       << "none" << 1 << "" << fractional << 1.0;
    QTest::newRow("long word broken")
        << "Supercalifragilisticexpialidocious"
        << "planned" << 2 << "" << QRectF(10.5, 10.25, 48.6, 40) << 1.0;
    QTest::newRow("badge") << "Call mom"
                           << "important_done" << 2 << "P1" << fractional << 1.0;
    QTest::newRow("deferred") << "Run 5 km"
                              << "deferred" << 2 << "" << fractional << 1.0;
    QTest::newRow("leading space") << "  Lunch break"
                                   << "planned" << 1 << "" << whole << 1.0;
    QTest::newRow("dpr 2") << "독서 Read"
                           << "done" << 2 << "P2" << fractional << 2.0;
    QTest::newRow("dpr 2 wrapped") << "Email the team about it"
                                   << "planned" << 2 << "" << fractional << 2.0;
    QTest::newRow("narrow") << "Read"
                            << "planned" << 1 << "" << QRectF(12.2, 9.9, 9.4, 30) << 1.0;
    QTest::newRow("no room, two lines") << "Meeting with the team #4102"
                                        << "planned" << 2 << "" << QRectF(40.6, 20.3, 8.1, 60)
                                        << 1.0;
    QTest::newRow("no room, one line") << "회의록 정리 #4417"
                                       << "done" << 1 << "P3" << QRectF(40.6, 20.3, 8.1, 14)
                                       << 2.0;
  }
  void titlesDrawLikeText() {
    QFETCH(QString, title);
    QFETCH(QString, status);
    QFETCH(int, maxLines);
    QFETCH(QString, badge);
    QFETCH(QRectF, rect);
    QFETCH(qreal, dpr);
    const std::optional<QString> shownBadge =
        badge.isEmpty() ? std::nullopt : std::optional<QString>(badge);
    const TimeBlockTilePainter::Tile tile{kBlue,    status,    title, QColor(0x20, 0x20, 0x30),
                                          maxLines, shownBadge};
    auto canvas = [dpr] {
      QImage image(QSize(160, 110) * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(Qt::white);
      return image;
    };
    TimeBlockTilePainter painter;
    QImage expected = canvas();
    {
      QPainter p(&expected);
      TimeBlockTilePainter::Tile untitled = tile;
      untitled.title.clear();
      painter.paint(p, rect, untitled, false);
      drawTitleAsText(p, painter, rect, tile);
    }
    for (int round = 0; round < 2; ++round) {
      QImage drawn = canvas();
      {
        QPainter p(&drawn);
        painter.paint(p, rect, tile, false);
      }
      QVERIFY2(drawn == expected, qPrintable(QStringLiteral("round %1").arg(round)));
    }
  }

  // A title drawn after others that share its lines (a renamed block cut to the same text, the
  // first letter of narrow tiles), after the same title at another pixel ratio or in the other
  // theme, draws as text drawn line by line does.
  void titlesDrawLikeTextAfterOthers_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<qreal>("beforeDpr");
    QTest::addColumn<bool>("beforeDark");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("dark");
    const QRectF cut(30.3, 31.71, 52.43, 38.6);
    const QRectF narrow(30.6, 31.2, 8.2, 40);
    QTest::newRow("renamed, the same cut line")
        << "Meeting with the team #1901" << 1.0 << false << "Meeting with the team #1902" << cut
        << 1 << 1.0 << false;
    QTest::newRow("renamed, the same first line")
        << "Team standup #12" << 1.0 << false << "Team standup #13" << cut << 2 << 1.0 << false;
    QTest::newRow("renamed, other lines") << "Memo to investors #40" << 1.0 << false
                                          << "Meal prep for the week" << cut << 2 << 1.0 << false;
    QTest::newRow("narrow, the same first letter")
        << "Memo to investors #7" << 1.0 << false << "Meal prep #8" << narrow << 2 << 1.0 << false;
    QTest::newRow("a whole line, then cut")
        << "Deep work" << 1.0 << false << "Deep work on the plan" << cut << 1 << 1.0 << false;
    QTest::newRow("pixel ratio 1, then 2") << "Sketch the new board" << 1.0 << false
                                           << "Sketch the new board" << cut << 2 << 2.0 << false;
    QTest::newRow("pixel ratio 2, then 1") << "Sketch the new board" << 2.0 << false
                                           << "Sketch the new board" << cut << 2 << 1.0 << false;
    QTest::newRow("dark, then light")
        << "팀 회의 준비 #3" << 1.0 << true << "팀 회의 준비 #3" << cut << 2 << 1.0 << false;
  }
  void titlesDrawLikeTextAfterOthers() {
    QFETCH(QString, before);
    QFETCH(qreal, beforeDpr);
    QFETCH(bool, beforeDark);
    QFETCH(QString, title);
    QFETCH(QRectF, rect);
    QFETCH(int, maxLines);
    QFETCH(qreal, dpr);
    QFETCH(bool, dark);
    const QColor text(0x20, 0x20, 0x30);
    auto canvas = [](qreal ratio) {
      QImage image(QSize(160, 110) * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::white);
      return image;
    };
    TimeBlockTilePainter painter;
    {
      QImage earlier = canvas(beforeDpr);
      QPainter p(&earlier);
      painter.paint(p, rect, {kBlue, "planned", before, text, maxLines, std::nullopt}, beforeDark);
    }
    const TimeBlockTilePainter::Tile tile{kBlue, "planned", title, text, maxLines, std::nullopt};
    QImage drawn = canvas(dpr);
    {
      QPainter p(&drawn);
      painter.paint(p, rect, tile, dark);
    }
    TimeBlockTilePainter fresh;
    QImage expected = canvas(dpr);
    {
      QPainter p(&expected);
      TimeBlockTilePainter::Tile untitled = tile;
      untitled.title.clear();
      fresh.paint(p, rect, untitled, dark);
      drawTitleAsText(p, fresh, rect, tile);
    }
    QVERIFY(drawn == expected);
  }

  void statusGroups_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("group");
    QTest::newRow("planned") << "planned" << int(Group::unconfirmed);
    QTest::newRow("none") << "none" << int(Group::unconfirmed);
    QTest::newRow("done") << "done" << int(Group::done);
    QTest::newRow("important") << "important" << int(Group::important);
    QTest::newRow("important_done") << "important_done" << int(Group::importantDone);
    QTest::newRow("canceled") << "canceled" << int(Group::muted);
    QTest::newRow("deferred") << "deferred" << int(Group::muted);
    QTest::newRow("active") << "active" << int(Group::other);
    QTest::newRow("empty") << "" << int(Group::other);
  }
  void statusGroups() {
    QFETCH(QString, status);
    QFETCH(int, group);
    QCOMPARE(int(TimeBlockTilePainter::statusGroup(status)), group);
  }

  void barAndCheckMarkFollowTheWidth_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("bar");
    QTest::addColumn<qreal>("check");
    QTest::newRow("30") << 30.0 << 3.0 << 6.0;
    QTest::newRow("31") << 31.0 << 4.0 << 6.0;
    QTest::newRow("33.33") << 100.0 / 3 << 4.0 << 6.0;
    QTest::newRow("50") << 50.0 << 4.0 << 9.0;
    QTest::newRow("66.67") << 200.0 / 3 << 4.0 << 12.0;
    QTest::newRow("120") << 120.0 << 4.0 << 12.0;
    QTest::newRow("nan") << qQNaN() << 3.0 << 6.0;
  }
  void barAndCheckMarkFollowTheWidth() {
    QFETCH(qreal, width);
    QFETCH(qreal, bar);
    QFETCH(qreal, check);
    QCOMPARE(TimeBlockTilePainter::accentBarWidth(width), bar);
    if (!qIsNaN(width))
      QVERIFY(qAbs(TimeBlockTilePainter::checkMarkDiameter(width) - check) < 1e-9);
  }

  void coloursPerStatus_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("glow");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<qreal>("outlineAlpha");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("strike");
    QTest::newRow("planned dark") << "planned" << true << true << true << 0.5 << false << false;
    QTest::newRow("planned light") << "planned" << false << true << true << 0.4 << false << false;
    QTest::newRow("done dark") << "done" << true << true << false << 0.6 << true << false;
    QTest::newRow("done light") << "done" << false << true << false << 0.45 << true << false;
    QTest::newRow("important") << "important" << true << true << false << 0.8 << false << false;
    QTest::newRow("important_done light")
        << "important_done" << false << true << false << 0.65 << true << false;
    QTest::newRow("canceled") << "canceled" << true << false << false << 0.2 << false << true;
    QTest::newRow("deferred") << "deferred" << false << false << false << 0.2 << false << false;
    QTest::newRow("active") << "active" << true << true << false << 0.6 << false << false;
  }
  void coloursPerStatus() {
    QFETCH(QString, status);
    QFETCH(bool, dark);
    QFETCH(bool, glow);
    QFETCH(bool, dashed);
    QFETCH(qreal, outlineAlpha);
    QFETCH(bool, check);
    QFETCH(bool, strike);
    const auto c = TimeBlockTilePainter::colours(kBlue, status, dark);
    QCOMPARE(c.glow.has_value(), glow);
    QCOMPARE(c.dashedOutline, dashed);
    QVERIFY(qAbs(c.outline.alphaF() - outlineAlpha) < 0.01);
    QCOMPARE(c.checkDisc.has_value(), check);
    QCOMPARE(c.strikeLine.has_value(), strike);
  }

  void importantStatusesGlowAmberWider() {
    const auto c = TimeBlockTilePainter::colours(kBlue, "important_done", true);
    QCOMPARE(c.glow->rgb(), QColor(0xFF, 0x9F, 0x1C).rgb());
    QCOMPARE(c.glowSigma, 8.0);
    QCOMPARE(c.glowGrow, 2.0);
    QCOMPARE(c.barTop, QColor(0xFF, 0xB7, 0x4D));
    const auto planned = TimeBlockTilePainter::colours(kBlue, "planned", false);
    QCOMPARE(planned.glowSigma, 4.0);
    QVERIFY(qAbs(planned.glow->alphaF() - 0.2) < 0.01);
  }

  void doneBottomIsDarkerAndMutedIsDesaturated() {
    const auto done = TimeBlockTilePainter::colours(kBlue, "done", false);
    QVERIFY(done.fillBottom.toHsl().lightnessF() < done.fillTop.toHsl().lightnessF() - 0.1);
    const auto muted = TimeBlockTilePainter::colours(kBlue, "deferred", false);
    QVERIFY(qAbs(muted.fillTop.toHsl().hslSaturationF() - 0.15) < 0.02);
    QVERIFY(qAbs(muted.fillTop.toHsl().lightnessF() - 0.85) < 0.02);
    QVERIFY(qAbs(muted.fillTop.alphaF() - 0.5) < 0.01);
  }

  void badges_data() {
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qreal>("titleRight");
    QTest::newRow("P1") << "P1" << true << 18.0;
    QTest::newRow("P2") << "P2" << true << 18.0;
    QTest::newRow("P3") << "P3" << true << 18.0;
    QTest::newRow("P4") << "P4" << false << 4.0;
    QTest::newRow("empty") << "" << false << 4.0;
  }
  void badges() {
    QFETCH(QString, badge);
    QFETCH(bool, shown);
    QFETCH(qreal, titleRight);
    const auto colour = TimeBlockTilePainter::badgeColor(badge);
    QCOMPARE(colour.has_value(), shown);
    const QRectF title = TimeBlockTilePainter::titleRect(QSizeF(100, 44), shown);
    QCOMPARE(title.left(), 8.0);
    QCOMPARE(100 - title.right(), titleRight);
  }

  void titleColourFollowsStatus() {
    const QColor text(10, 20, 30);
    QVERIFY(qAbs(TimeBlockTilePainter::titleColor(text, "canceled").alphaF() - 0.4) < 0.01);
    QVERIFY(qAbs(TimeBlockTilePainter::titleColor(text, "done").alphaF() - 0.85) < 0.01);
    QCOMPARE(TimeBlockTilePainter::titleColor(text, "deferred"), text);
  }

  // The strike line of a canceled tile starts at the bar plus 4: x = 7 on 30 wide, 8 on 31.
  void strikeLineStartsAfterTheBar_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("startX");
    QTest::newRow("30") << 30 << 7;
    QTest::newRow("31") << 31 << 8;
  }
  void strikeLineStartsAfterTheBar() {
    QFETCH(int, width);
    QFETCH(int, startX);
    auto scan = [width](const QString& status) {
      QImage image(width, 44, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter p(&image);
      TimeBlockTilePainter::paintBackground(p, QSizeF(width, 44), QColor(0, 0, 0), status, false);
      p.end();
      return image;
    };
    const QImage canceled = scan("canceled");
    const QImage deferred = scan("deferred");
    // Along the middle row the two differ exactly where the line runs.
    int first = -1;
    for (int x = 0; x < width; ++x) {
      if (canceled.pixel(x, 22) != deferred.pixel(x, 22)) {
        first = x;
        break;
      }
    }
    QCOMPARE(first, startX);
  }

  // A cut line is the rest of the title cut as QFontMetricsF::elidedText cuts it, at any width
  // and number of lines: Latin with kerning and ligature pairs, combining accents, Hangul
  // syllables and jamo, digits, emoji with joiners, text that ends in spaces. The titles that
  // start with two letters, digits or syllables are those of crowded weeks, whose boxes have no
  // width: a ligature, a joining jamo or accent, a forced break or a control character among
  // their first letters or in their rest.
  void cutLinesAreThoseOfElidedText_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("latin") << "Sketch the new board layout again #1234";
    QTest::newRow("kerning and ligatures") << "AV To WAVE office fifty flight Typeface";
    QTest::newRow("combining accents")
        << QString::fromUtf8("Cafe\u0301 re\u0301sume\u0301 na\u0308ive");
    QTest::newRow("hangul") << "팀 회의 준비와 분기 보고서 검토 #58213";
    QTest::newRow("jamo") << QString::fromUtf8(
        "\u1112\u1161\u11AB\u1100\u1173\u11AF \u110B\u1175\u11AF\u1100\u1175");
    QTest::newRow("mixed") << "Plan 리뷰 and the quarterly board 발표";
    QTest::newRow("long word") << "Supercalifragilisticexpialidocious";
    QTest::newRow("emoji and joiner")
        << QString::fromUtf8("Run \U0001F3C3\u200D\u2640\uFE0F 5 km today");
    QTest::newRow("trailing spaces") << "Deep work block   ";
    QTest::newRow("one letter") << "W";
    QTest::newRow("two letters") << "Go";
    QTest::newRow("three letters") << "Run";
    QTest::newRow("digits first") << "50 km run #88123";
    QTest::newRow("syllables first") << "회의록 정리 #4417";
    QTest::newRow("ligature first") << "fifty first flights";
    QTest::newRow("capital before a ligature") << "Fifty flights";
    QTest::newRow("ligature second") << "Ofice fit";
    QTest::newRow("accent second") << QString::fromUtf8("Ee\u0301tude");
    QTest::newRow("accent third") << QString::fromUtf8("Mee\u0301t");
    QTest::newRow("joining jamo second") << QString::fromUtf8("\uAC00\u11A8\uB098\uB2E4");
    QTest::newRow("joining jamo third") << QString::fromUtf8("\uAC00\uB098\u11A8\uB2E4");
    QTest::newRow("line separator") << QString::fromUtf8("Plan\u2028the review");
    QTest::newRow("paragraph separator") << QString::fromUtf8("Plan\u2029the review");
    QTest::newRow("tab") << "Plan\tthe review";
    QTest::newRow("soft hyphen") << QString::fromUtf8("Re\u00ADview notes");
    QTest::newRow("arrows") << "Go->home => bed";
    QTest::newRow("right to left rest") << QString::fromUtf8("Ok \u05E9\u05DC\u05D5\u05DD");
  }
  void cutLinesAreThoseOfElidedText() {
    QFETCH(QString, title);
    TimeBlockTilePainter painter;
    // The boxes of narrow tiles first (no room, or less than a letter), then 4 to 140.
    std::vector<qreal> widths = {0, 0.4, 1, 2.5, 3.3};
    for (qreal width = 4; width < 140; width += 0.83) widths.push_back(width);
    for (int maxLines = 1; maxLines <= 3; ++maxLines) {
      for (const qreal width : widths) {
        const QStringList expected = linesByElidedText(title, width, maxLines);
        const QStringList lines = painter.titleLines(title, width, maxLines);
        QVERIFY2(lines == expected, qPrintable(QStringLiteral("width %1, %2 lines: %3 | %4")
                                                   .arg(width)
                                                   .arg(maxLines)
                                                   .arg(lines.join(u'/'), expected.join(u'/'))));
      }
    }
  }

  // A word wider than the title box is broken across the lines, not shown as "…"; only the last
  // line ends in an ellipsis when text is left over.
  void aLongWordBreaksAcrossLines_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("maxLines");
    QTest::newRow("one word, two lines") << "Supercalifragilistic" << 2;
    QTest::newRow("two words, two lines") << "Quarterly-planning Reviewmeeting" << 2;
    QTest::newRow("one word, one line") << "Supercalifragilistic" << 1;
  }
  void aLongWordBreaksAcrossLines() {
    QFETCH(QString, title);
    QFETCH(int, maxLines);
    TimeBlockTilePainter painter;
    const qreal width = 40;
    const QStringList lines = painter.titleLines(title, width, maxLines);
    QCOMPARE(lines.size(), maxLines);
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      QVERIFY2(!line.isEmpty() && line != QStringLiteral("…"), qPrintable(line));
      if (i + 1 < lines.size()) QVERIFY2(!line.contains(QChar(0x2026)), qPrintable(line));
    }
    // The lines start with the title's own text, the first one at its first letter.
    QString first = lines.first();
    first.remove(QChar(0x2026));
    QVERIFY2(title.startsWith(first), qPrintable(first));
    QVERIFY(lines.last().endsWith(QChar(0x2026)));
  }

  void backgroundRenderedOncePerLook() {
    TimeBlockTilePainter painter;
    TimeBlockTilePainter::Tile tile{kBlue, "planned", "Run", Qt::black, 1, std::nullopt};
    render(painter, tile, QSize(50, 22), false);
    tile.title = "Read";  // a new title alone does not render the background again
    render(painter, tile, QSize(50, 22), false);
    QCOMPARE(painter.backgroundRenders(), 1);
    render(painter, tile, QSize(50, 22), true);  // the theme changes
    tile.status = "done";
    render(painter, tile, QSize(50, 22), true);
    tile.color = QColor(0xFF, 0x40, 0x81);
    render(painter, tile, QSize(50, 22), true);
    // The theme, the status and the colour each make a background of their own.
    QCOMPARE(painter.backgroundRenders(), 4);
  }

  // A tile drawn from a painter's kept background looks as one drawn by a painter that drew
  // nothing before: a tile that differs in theme, status, colour, pixel ratio or the last bit of
  // its width renders a background of its own, and one that differs only in its place shares it.
  void keptBackgroundsAreThoseDrawnFresh_data() {
    QTest::addColumn<QString>("earlierStatus");
    QTest::addColumn<QColor>("earlierColour");
    QTest::addColumn<qreal>("earlierWidth");
    QTest::addColumn<bool>("earlierDark");
    QTest::addColumn<qreal>("earlierDpr");
    QTest::addColumn<QPointF>("earlierPlace");
    QTest::addColumn<QString>("status");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<bool>("shared");
    const qreal w = 40.3;
    const QPointF at(30.4, 20.6);
    const QColor pink(0xFF, 0x40, 0x81);
    QTest::newRow("other theme") << "planned" << kBlue << w << true << 1.0 << at << "planned"
                                 << 1.0 << at << false;
    QTest::newRow("other status") << "planned" << kBlue << w << false << 1.0 << at << "done" << 1.0
                                  << at << false;
    QTest::newRow("canceled, then deferred") << "canceled" << kBlue << w << false << 1.0 << at
                                             << "deferred" << 1.0 << at << false;
    QTest::newRow("other colour") << "important" << pink << w << false << 1.0 << at << "important"
                                  << 1.0 << at << false;
    QTest::newRow("a width one bit larger")
        << "planned" << kBlue << std::nextafter(w, 100.0) << false << 1.0 << at << "planned"
        << 1.0 << at << false;
    QTest::newRow("pixel ratio 2, then 1") << "important_done" << kBlue << w << false << 2.0 << at
                                           << "important_done" << 1.0 << at << false;
    QTest::newRow("pixel ratio 1, then 1.25") << "active" << kBlue << w << false << 1.0 << at
                                              << "active" << 1.25 << at << false;
    QTest::newRow("another place") << "important" << kBlue << w << false << 1.0
                                   << QPointF(12, 50.5) << "important" << 1.0 << at << true;
    QTest::newRow("another place, pixel ratio 1.25")
        << "planned" << kBlue << w << false << 1.25 << QPointF(12.7, 50.1) << "planned" << 1.25
        << at << true;
    QTest::newRow("another place, pixel ratio 2") << "done" << kBlue << w << false << 2.0
                                                  << QPointF(71.75, 3.2) << "done" << 2.0 << at
                                                  << true;
  }
  void keptBackgroundsAreThoseDrawnFresh() {
    QFETCH(QString, earlierStatus);
    QFETCH(QColor, earlierColour);
    QFETCH(qreal, earlierWidth);
    QFETCH(bool, earlierDark);
    QFETCH(qreal, earlierDpr);
    QFETCH(QPointF, earlierPlace);
    QFETCH(QString, status);
    QFETCH(qreal, dpr);
    QFETCH(QPointF, place);
    QFETCH(bool, shared);
    auto canvas = [](qreal ratio) {
      QImage image(QSize(140, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(QColor(0xF0, 0xE8, 0xD0));
      return image;
    };
    const QSizeF size(40.3, 22);
    TimeBlockTilePainter painter;
    {
      QImage earlier = canvas(earlierDpr);
      QPainter p(&earlier);
      painter.paint(p, QRectF(earlierPlace, QSizeF(earlierWidth, size.height())),
                    {earlierColour, earlierStatus, "Read", Qt::black, 1, std::nullopt},
                    earlierDark);
    }
    const int rendersBefore = painter.backgroundRenders();
    const TimeBlockTilePainter::Tile tile{kBlue, status, "Run", Qt::black, 1, std::nullopt};
    QImage kept = canvas(dpr);
    {
      QPainter p(&kept);
      painter.paint(p, QRectF(place, size), tile, false);
    }
    QCOMPARE(painter.backgroundRenders() == rendersBefore, shared);
    TimeBlockTilePainter fresh;
    QImage expected = canvas(dpr);
    {
      QPainter p(&expected);
      fresh.paint(p, QRectF(place, size), tile, false);
    }
    QVERIFY(kept == expected);
  }

  // A tile's body lands on the device pixel its top left rounds to, as the body drawn on its own
  // from there: at whole and fractional places, pixel ratios 1, 2 and 1.25, under a translation
  // of the painter's own (a deferred tile, which has no glow).
  void bodyLandsOnTheRoundedDevicePlace_data() {
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QPointF>("translation");
    QTest::newRow("whole") << QPointF(20, 14) << 1.0 << QPointF();
    QTest::newRow("fractional") << QPointF(20.5, 14.49) << 1.0 << QPointF();
    QTest::newRow("pixel ratio 2") << QPointF(20.3, 14.76) << 2.0 << QPointF();
    QTest::newRow("pixel ratio 1.25") << QPointF(20.3, 14.7) << 1.25 << QPointF();
    QTest::newRow("translated") << QPointF(20.3, 14.7) << 1.0 << QPointF(10.4, -4.3);
    QTest::newRow("translated, pixel ratio 1.25") << QPointF(20.6, 14.2) << 1.25
                                                  << QPointF(3.3, 7.9);
  }
  void bodyLandsOnTheRoundedDevicePlace() {
    QFETCH(QPointF, place);
    QFETCH(qreal, dpr);
    QFETCH(QPointF, translation);
    const QSizeF size(37.6, 25.3);
    auto canvas = [dpr] {
      QImage image(QSize(90, 60) * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(Qt::transparent);
      return image;
    };
    TimeBlockTilePainter painter;
    QImage drawn = canvas();
    {
      QPainter p(&drawn);
      p.translate(translation);
      painter.paint(p, QRectF(place, size), {kBlue, "deferred", "", Qt::black, 1, std::nullopt},
                    false);
    }
    // The body on its own, from the tile's corner (the outline's outer half above and to the
    // left of it is not drawn), copied to the device pixel the corner rounds to.
    QImage body(QSize(std::ceil(size.width() * dpr) + 1, std::ceil(size.height() * dpr) + 1),
                QImage::Format_ARGB32_Premultiplied);
    body.setDevicePixelRatio(dpr);
    body.fill(Qt::transparent);
    {
      QPainter p(&body);
      TimeBlockTilePainter::paintBackground(p, size, kBlue, "deferred", false);
    }
    QImage expected = canvas();
    {
      QPainter p(&expected);
      p.translate(translation);
      const QPointF device = p.deviceTransform().map(place);
      p.resetTransform();
      p.drawImage(QPointF(qRound(device.x()), qRound(device.y())) / dpr, body);
    }
    QVERIFY(drawn == expected);
  }

  // A kept background's glow is the blurred grown shape that paintBackground draws, along long
  // edges as at the corners: tiles small, wide, tall, of fractional size, as wide as their
  // corners and narrower, lower or both, for both blurs (amber sigma 8 grown by 2; the colour sigma
  // 4 grown by 1) in both themes, at pixel ratios 1, 1.25 and 2. Compared outside the body (its
  // outline's outer half left out: the kept body is cut at the tile's top left), channel by
  // channel, within 1 of 255, and 3 at ratio 1.25, where paintBackground's glow picture lands on
  // the device pixel nearest to its place, up to half a pixel off.
  void glowIsTheBlurOfTheGrownShape_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("dpr");
    struct Size {
      const char* name;
      QSizeF size;
    };
    const Size sizes[] = {{"small", {24, 20}},
                          {"wide", {260, 44}},
                          {"tall", {70, 330}},
                          {"fractional", {97.35, 61.7}},
                          {"as wide as its corners", {8, 30}},
                          {"narrower than its corners", {6.5, 40}},
                          {"lower than its corners", {120, 5.3}},
                          {"smaller than its corners", {5, 6}}};
    const char* statuses[] = {"important", "planned"};
    for (const qreal dpr : {1.0, 1.25, 2.0}) {
      for (const Size& size : sizes) {
        for (const char* status : statuses) {
          const bool dark = QByteArray(status) == "planned" && dpr != 1.25;
          QTest::addRow("%s, %s, %s, ratio %g", size.name, status, dark ? "dark" : "light", dpr)
              << size.size << QString::fromLatin1(status) << dark << dpr;
        }
      }
    }
  }
  void glowIsTheBlurOfTheGrownShape() {
    QFETCH(QSizeF, size);
    QFETCH(QString, status);
    QFETCH(bool, dark);
    QFETCH(qreal, dpr);
    const qreal margin = TimeBlockTilePainter::glowMargin() + 2;
    const QPointF place(margin, margin);  // a whole device pixel at every ratio used
    const QSize canvasSize(std::ceil((size.width() + 2 * margin) * dpr),
                           std::ceil((size.height() + 2 * margin) * dpr));
    auto canvas = [&] {
      QImage image(canvasSize, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(Qt::transparent);
      return image;
    };
    TimeBlockTilePainter painter;
    QImage drawn = canvas();
    {
      QPainter p(&drawn);
      painter.paint(p, QRectF(place, size), {kBlue, status, "", Qt::black, 1, std::nullopt}, dark);
    }
    QImage expected = canvas();
    {
      QPainter p(&expected);
      p.translate(place);
      TimeBlockTilePainter::paintBackground(p, size, kBlue, status, dark);
    }
    // The body with its outline (and the dashes' caps) a logical pixel around it.
    const QRect body =
        QRectF((place - QPointF(1, 1)) * dpr, (size + QSizeF(2, 2)) * dpr).toAlignedRect();
    int worst = 0;
    QPoint worstAt;
    int glowPixels = 0;
    for (int y = 0; y < canvasSize.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      for (int x = 0; x < canvasSize.width(); ++x) {
        if (body.contains(x, y)) continue;
        if (qAlpha(b[x]) > 8) ++glowPixels;
        const int d =
            std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                      std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
        if (d > worst) {
          worst = d;
          worstAt = QPoint(x, y);
        }
      }
    }
    QVERIFY(glowPixels > 0);
    const int tolerance = dpr == std::floor(dpr) ? 1 : 3;
    QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("%1 levels apart at (%2, %3)")
                                                .arg(worst)
                                                .arg(worstAt.x())
                                                .arg(worstAt.y())));
  }

  // The glow reaches outside the tile; a muted tile has none.
  void glowLiesOutsideTheTile() {
    TimeBlockTilePainter painter;
    TimeBlockTilePainter::Tile tile{kBlue, "important", "", Qt::black, 1, std::nullopt};
    const QImage lit = render(painter, tile, QSize(60, 30), true);
    QVERIFY(qAlpha(lit.pixel(30 - 4, 45)) > 0);
    tile.status = "canceled";
    const QImage muted = render(painter, tile, QSize(60, 30), true);
    QCOMPARE(qAlpha(muted.pixel(30 - 4, 45)), 0);
  }
};

QTEST_MAIN(TilePainterTest)
#include "tile_painter_test.moc"
