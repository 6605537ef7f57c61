/*
 * Builds cycle reports from hand-made digests and checks the result three ways: the page list and
 * excerpt rows straight from the builder's static functions, the text and fonts through the
 * poppler tools pdftotext, pdfinfo and pdffonts, and the drawing by rendering pages to images and
 * measuring coloured pixels. Documents go through writePdf into the test output folder, and the
 * tools and the renderer read them from there. emptyDigest is the base that the other digests add
 * to, so a change to its dates or totals moves the expected figures in several tests. The pixel
 * checks find bars and words by colour alone, which ties them to the colours the report draws
 * with.
 */
#include "features/cycle_report/application/word_cloud_layout.h"
#include "features/cycle_report/domain/cycle_reflection_word_frequency.h"
#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"
#include "tests/support/wait.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

// The excerptRowPacking table carries its lengths and expected rows in this type.
Q_DECLARE_METATYPE(std::vector<int>)

using vt::CycleAiNarrative;
using vt::CycleReportDigest;
using vt::CycleReportPdfBuilder;
using vt::DateTime;
using vt::Json;
using Page = vt::CycleReportPdfBuilder::Page;
using vt::test::wait;

namespace {

// Keeps just the file name of the asset path, so "a/b/X.ttf" is read as X.ttf from the test font
// folder. A missing file throws here, which names the font instead of letting the builder go on
// with empty bytes.
QByteArray readFont(const QString& assetPath) {
  QFile file(QStringLiteral(VT_TEST_FONT_DIR "/") + assetPath.section('/', -1));
  if (!file.open(QIODevice::ReadOnly))
    throw vt::Error(QStringLiteral("missing font ") + file.fileName());
  return file.readAll();
}

// A cycle with nothing logged. The end date is exclusive: March 2 up to June 1 is 91 days, or 13
// weeks, and 91 x 1440 gives the 131040 wall-clock minutes. The three weekly lists need 13
// entries, because tests write into them by week index.
CycleReportDigest emptyDigest() {
  CycleReportDigest d;
  d.cycleStart = DateTime::local(2026, 3, 2);
  d.cycleEnd = DateTime::local(2026, 6, 1);
  d.wallClockMinutes = 131040;
  d.weeklyLoggedMinutes = std::vector<double>(13, 0.0);
  d.weeklySleepAverageHours = std::vector<double>(13, 0.0);
  d.weeklyJournaledDays = std::vector<int>(13, 0);
  for (const QString& key : vt::reflectionFieldKeys())
    d.reflectionCountsByField.push_back({key, 0});
  return d;
}

CycleReportDigest fullDigest(int excerptCount) {
  CycleReportDigest d = emptyDigest();
  d.journaledDayCount = 40;
  d.minutesByCategory = {{"impact_direct", 6000}, {"growth", 3000}, {"life", 1500}};
  d.totalLoggedMinutes = 10500;
  d.totalSleepMinutes = 40500;
  d.averageSleepHours = 7.5;
  d.minSleepHours = 5.25;
  d.maxSleepHours = 9.96;
  d.sleepDayCount = 90;
  d.weeklyLoggedMinutes[0] = 600;
  d.weeklyLoggedMinutes[3] = 95;
  d.weeklySleepAverageHours[0] = 12;
  d.weeklySleepAverageHours[1] = 9.96;
  d.weeklyJournaledDays[0] = 7;
  // Excerpts go round the first six reflection fields and step one day at a time, wrapping after
  // 91 days. Every third text, starting with the first, is short; the others have 90 characters,
  // over the 80 at which excerptRowPacking expects an excerpt to stop sharing a row.
  for (int i = 0; i < excerptCount; ++i) {
    const QString field = vt::reflectionFieldKeys()[i % 6];
    d.excerpts.push_back({DateTime::local(2026, 3, 2).addCalendarDays(i % 91), field,
                          i % 3 == 0 ? QStringLiteral("오늘은 코딩을 하고 산책을 했다 %1").arg(i)
                                     : QString(90, QChar(u'글'))});
  }
  d.reflectionCountsByField[2].second = 5;
  d.wordFrequencyByField = {{"reflection_wins", {{"코딩", 5}, {"산책", 3}, {"독서", 1}}},
                            {"reflection_thanks", {{"가족", 2}}}};
  return d;
}

// A tool that fails, is missing or runs past 30 seconds yields a marker such as "<pdfinfo failed>"
// instead of its output. The callers search the output for expected words, so the marker fails
// them, and where they print the output it also shows which tool was at fault.
QString run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return QStringLiteral("<%1 failed>").arg(tool);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Spaces in the name become hyphens, so a data row's tag can serve as part of it. A second call
// with the same name overwrites the first file. The file is closed on return, before a tool or the
// renderer opens it.
QString writePdf(const QString& name, const vt::pdf::Document& doc) {
  QDir().mkpath(QStringLiteral(VT_TEST_OUTPUT_DIR));
  const QString path =
      QStringLiteral(VT_TEST_OUTPUT_DIR "/") + QString(name).replace(' ', '-') + ".pdf";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw vt::Error(QStringLiteral("cannot write ") + path);
  file.write(doc.toPdf(QStringLiteral("Cycle report")));
  return path;
}

// pdftotext output with runs of white space folded, so tests compare words, not layout.
QString textOf(const QString& path) {
  return run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
}

// How strongly a pixel shows `ink` over a white or near-white ground: 0 (none) to 1 (solid), or -1
// when the pixel is some other colour.
double coverage(QRgb pixel, const QColor& ink) {
  // Measured from white, a blend of ink and white lies on the line from 0 to the ink's own offset,
  // so the projection onto that line is the share of ink and the distance from it tells another
  // colour. For ink (225, 29, 72), the pixel (240, 142, 164) gives about 0.5, while mid grey (128,
  // 128, 128) lies about 109 off the line and gives -1. The ink must not be white, as the divisor
  // would be zero.
  const double dr = ink.red() - 255.0;
  const double dg = ink.green() - 255.0;
  const double db = ink.blue() - 255.0;
  const double pr = qRed(pixel) - 255.0;
  const double pg = qGreen(pixel) - 255.0;
  const double pb = qBlue(pixel) - 255.0;
  const double a =
      std::clamp((pr * dr + pg * dg + pb * db) / (dr * dr + dg * dg + db * db), 0.0, 1.0);
  const double residual = std::hypot(pr - a * dr, pg - a * dg, pb - a * db);
  return residual <= 14 ? a : -1;
}

// One pixel is a quarter of a point, so a tolerance of 0.75 points below is three pixels and one
// of 1 point is four.
constexpr double kPixelsPerPoint = 4;

// Page `index` of the PDF at `path` rendered on white at kPixelsPerPoint pixels per point.
QImage renderPage(const QString& path, int index) {
  QPdfDocument document;
  if (document.load(path) != QPdfDocument::Error::None)
    throw vt::Error(QStringLiteral("cannot load ") + path);
  const QSizeF points = document.pagePointSize(index);
  const QSize size(qRound(points.width() * kPixelsPerPoint),
                   qRound(points.height() * kPixelsPerPoint));
  const QImage page = document.render(index, size);
  // Painting the render over a white opaque image makes transparent parts read as paper, and gives
  // inkBox 32-bit scan lines that it can read as QRgb.
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(0, 0, page);
  return out;
}

// The bounding box, in points, of the pixels that show `ink` at least half.
QRectF inkBox(const QImage& image, const QColor& ink) {
  // The bounds start inside out, so the first matching pixel sets them. If none matches, right
  // stays -1 and the empty rectangle returned tells the caller that the ink is not on the page.
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (coverage(line[x], ink) < 0.5) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // Both edge pixels belong to the box, hence the + 1: columns 8 to 11 are four pixels, a width of
  // 1 point starting at 2.
  return QRectF(left / kPixelsPerPoint, top / kPixelsPerPoint, (right - left + 1) / kPixelsPerPoint,
                (bottom - top + 1) / kPixelsPerPoint);
}

// The ink of `word` in the report's font on a PDF device: its outlines' bounds (points).
QRectF measuredInk(const QString& word, double points, bool bold) {
  // The buffer and writer are created on the first call and kept, since the font is resolved
  // against the device. At 72 dots per inch one device unit is one point, so the outline's bounds
  // need no conversion.
  static QBuffer sink;
  static QPdfWriter* device = [] {
    sink.open(QIODevice::WriteOnly);
    auto* writer = new QPdfWriter(&sink);
    writer->setResolution(72);
    return writer;
  }();
  QFont font(QStringLiteral("Noto Sans KR"));
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Shaping and kerning would shift glyphs against each other and change the word's width. Both
  // are off here, and the drawn word is held to the width that results.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setKerning(false);
  QPainterPath outline;
  outline.addText(QPointF(0, 0), QFont(font, device), word);
  return outline.boundingRect();
}

// The order matters: the cloud test picks a word's expected colour by index, so this list has to
// match the colours the clouds use, in the same sequence.
const QColor kPalette[8] = {QColor(0xE11D48), QColor(0xEA580C), QColor(0xCA8A04), QColor(0x059669),
                            QColor(0x0891B2), QColor(0x2563EB), QColor(0x7C3AED), QColor(0xDB2777)};

}  // namespace

class CycleReportPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void pageOrder_data() {
    QTest::addColumn<int>("excerpts");
    QTest::addColumn<bool>("narrative");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<std::vector<Page>>("pages");
    // Without a narrative the report ends on a closing page of its own. The next rows give a
    // narrative with a blank or empty closing, and there the closing page is gone.
    QTest::newRow("nothing") << 0 << false << ""
                             << std::vector<Page>{Page::cover, Page::time, Page::rhythm,
                                                  Page::closing};
    QTest::newRow("narrative, blank closing, no excerpts")
        << 0 << true << " "
        << std::vector<Page>{Page::cover, Page::time, Page::rhythm, Page::insights};
    QTest::newRow("excerpts and narrative")
        << 3 << true << "" << std::vector<Page>{Page::cover,      Page::time,     Page::rhythm,
                                                Page::wordClouds, Page::insights, Page::excerpts};
  }
  void pageOrder() {
    QFETCH(int, excerpts);
    QFETCH(bool, narrative);
    QFETCH(QString, closing);
    QFETCH(std::vector<Page>, pages);
    CycleReportDigest d = excerpts ? fullDigest(excerpts) : emptyDigest();
    std::optional<CycleAiNarrative> n;
    // The fields are filled by position, with the summary first and the closing last. The summary
    // is not blank, so the narrative has something for the insights page.
    if (narrative) n = CycleAiNarrative{"sum", "", "", {}, {}, {}, "", closing};
    QCOMPARE(CycleReportPdfBuilder::pagesFor(d, n), pages);
  }

  void excerptRowPacking_data() {
    QTest::addColumn<std::vector<int>>("lengths");
    QTest::addColumn<std::vector<int>>("rows");
    // Neighbours share a row when both have at most 80 characters, and a row holds no more than
    // two. Rows fill from the front: with 5, 200, 5, 5 the first cannot pair with 200, 200 stands
    // alone and the last two pair, giving 1, 1, 2.
    QTest::newRow("80 and 80 share") << std::vector<int>{80, 80} << std::vector<int>{2};
    QTest::newRow("80 and 81") << std::vector<int>{80, 81} << std::vector<int>{1, 1};
    QTest::newRow("81 and 80") << std::vector<int>{81, 80} << std::vector<int>{1, 1};
    QTest::newRow("a short last one") << std::vector<int>{10, 10, 10} << std::vector<int>{2, 1};
    QTest::newRow("long between short")
        << std::vector<int>{5, 200, 5, 5} << std::vector<int>{1, 1, 2};
    QTest::newRow("none") << std::vector<int>{} << std::vector<int>{};
  }
  void excerptRowPacking() {
    QFETCH(std::vector<int>, lengths);
    QFETCH(std::vector<int>, rows);
    std::vector<vt::CycleReflectionExcerpt> shown;
    for (const int length : lengths) {
      vt::CycleReflectionExcerpt e;
      e.text = QString(length, QLatin1Char('x'));
      shown.push_back(e);
    }
    QCOMPARE(CycleReportPdfBuilder::excerptRowSizes(shown), rows);
  }

  void emptyCycleDocument() {
    // The empty JSON object supplies no category names; the Korean test passes one to see it
    // printed.
    CycleReportPdfBuilder builder(Json::object(), readFont);
    const auto doc = wait(builder.build(emptyDigest(), false, std::nullopt));
    QCOMPARE(doc.pageCount(), 4);
    const QString path = writePdf("empty-en", doc);
    const QString info = run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595.28 x 841.89 pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+4")));
    const QString text = textOf(path);
    // The printed range ends on May 31, the day before the exclusive end date, and 2184h is the
    // 131040 wall-clock minutes divided by 60. With nothing logged, the whole of it counts as
    // unscheduled.
    for (const char* expected :
         {"Cycle Growth Report", "2026.03.02 — 2026.05.31", "0/91", "Journaled days",
          "Top activity", "—", "2184h", "Same rules as Time Record · % of 2184h wall-clock",
          "Fill 0.0% · Activity 0.0h · Sleep 0.0h · Unscheduled 2184.0h",
          "No time blocks were logged in this cycle.", "13-week rhythm",
          "Sleep summary: avg 0.0h · min 0.0h · max 0.0h (0 nights)",
          "See you next cycle — Vantrel is cheering you on."}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    // Letter-spaced capitals come out of the text layer one letter at a time.
    QVERIFY(QString(text).remove(' ').contains(QString::fromUtf8("CYCLE·91DAYS")));
  }

  void koreanDocumentWithEverything() {
    CycleReportPdfBuilder builder(Json{{"growth", "독서 공부"}}, readFont);
    const CycleAiNarrative narrative{"총평 문장", "시간 인사이트",  "수면 인사이트",
                                     {"몰입"},    {"꾸준함"},       {"피로"},
                                     "제안",      "다음에도 화이팅"};
    // 49 excerpts are one more than the 48 the report shows, so the subtitle has to speak of a
    // sample. The test for 48 excerpts covers the other side of that limit.
    const auto doc = wait(builder.build(fullDigest(49), true, narrative));
    const QString path = writePdf("full-ko", doc);
    const QString fonts = run("pdffonts", {path});
    QVERIFY2(fonts.contains("NotoSansKR-Regular") && fonts.contains("NotoSansKR-Bold"),
             qPrintable(fonts));
    // The first two lines of pdffonts output are its column titles and a rule. The remaining lines
    // are one per font, and a font with no "yes" among its flags fails.
    for (const QString& line : fonts.split('\n').mid(2)) {
      if (!line.trimmed().isEmpty()) QVERIFY2(line.contains(" yes "), qPrintable(line));
    }
    const QString text = textOf(path);
    // The figures follow from fullDigest: 10500 and 40500 minutes are 175 and 675 hours, together
    // 38.9% of 2184 hours, which leaves 1334 unassigned. The 6000 minutes of the largest category
    // are 100 hours, 4.6% and printed as 5%. Rounding to one decimal turns 95 minutes into 1.6
    // hours, 9.96 into 10.0 and 5.25 into 5.3.
    for (const char* expected : {"사이클 성장 리포트",
                                 "40/91",
                                 "175h",
                                 "675.0h",
                                 "7.5h",
                                 "38.9%",
                                 "Neon Amber",
                                 "채움률 38.9% · 활동 175.0h · 수면 675.0h · 미배정 1334.0h",
                                 "100.0h 5%",
                                 "독서 공부",
                                 "업무",
                                 "W13",
                                 "1.6",
                                 "10.0",
                                 "12",
                                 "수면 요약: 평균 7.5h · 최저 5.3h · 최고 10.0h (90일)",
                                 "시간 인사이트",
                                 "회고 언어 패턴",
                                 "작은성공",
                                 "5회",
                                 "AI 코칭 피드백",
                                 "• 꾸준함",
                                 "전체 49개 중 주차별·항목별 균형 샘플 48개",
                                 "다음에도 화이팅"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
  }

  // Without a reader the builder takes the shipped files from the app's asset folder: the same
  // faces embedded, the same pages drawn, as from the files' bytes.
  void shippedFontFilesDrawTheSameReport() {
    const CycleAiNarrative narrative{"총평 문장", "시간 인사이트",  "수면 인사이트",
                                     {"몰입"},    {"꾸준함"},       {"피로"},
                                     "제안",      "다음에도 화이팅"};
    // No reader is passed here; the second builder gets the same category names and digest, so the
    // source of the fonts is the one difference between the two documents.
    CycleReportPdfBuilder fromFiles(Json{{"growth", "독서 공부"}});
    const QString files =
        writePdf("shipped-files-ko", wait(fromFiles.build(fullDigest(49), true, narrative)));
    CycleReportPdfBuilder fromBytes(Json{{"growth", "독서 공부"}}, readFont);
    const QString bytes =
        writePdf("shipped-bytes-ko", wait(fromBytes.build(fullDigest(49), true, narrative)));
    const QString fonts = run("pdffonts", {files});
    QVERIFY2(fonts.contains("NotoSansKR-Regular") && fonts.contains("NotoSansKR-Bold"),
             qPrintable(fonts));
    QVERIFY(textOf(files).contains(QString::fromUtf8("사이클 성장 리포트")));
    // Page indexes start at 0 here, so these are the cover and the rhythm page. Sizes are compared
    // first, so that a different page size is reported as such and not as a difference in pixels.
    for (int page : {0, 2}) {
      const QImage a = renderPage(files, page);
      QCOMPARE(a.size(), renderPage(bytes, page).size());
      QVERIFY2(a == renderPage(bytes, page), qPrintable(QString::number(page)));
    }
  }

  void excerptSubtitleNamesAllWhenTheyFit() {
    CycleReportPdfBuilder builder(Json::object(), readFont);
    // With no narrative the stock closing line is printed even though the report has excerpts.
    const auto doc = wait(builder.build(fullDigest(48), false, std::nullopt));
    const QString text = textOf(writePdf("excerpts-48-en", doc));
    QVERIFY(text.contains("All 48 reflections"));
    QVERIFY(text.contains("See you next cycle — Vantrel is cheering you on."));
  }

  // Each week bar is solid from its top down to the shared baseline, at its stated height.
  void rhythmBarsAreSolid() {
    CycleReportDigest d = emptyDigest();
    std::vector<double> logged, sleep, journaled;
    for (int i = 0; i < 13; ++i) {
      // A full bar is 56 points high, and the expected height is the value's share of its chart's
      // scale. Week 1 has 1 of 13 hours, so 4.3 points, and 4 of 10 hours of sleep, so 22.4.
      // Journaled days climb from 1 to 7 and start again, so week 7 is full at 56 and week 8 drops
      // to 8.
      d.weeklyLoggedMinutes[i] = (i + 1) * 60;     // 1..13 h, scale 13
      d.weeklySleepAverageHours[i] = 4 + i * 0.5;  // scale 10
      d.weeklyJournaledDays[i] = i % 7 + 1;        // scale 7
      logged.push_back((i + 1) / 13.0 * 56);
      sleep.push_back(std::min(56.0, (4 + i * 0.5) / 10 * 56));
      journaled.push_back((i % 7 + 1) / 7.0 * 56);
    }
    CycleReportPdfBuilder builder(Json::object(), readFont);
    const QString path = writePdf("rhythm-bars-en", wait(builder.build(d, false, std::nullopt)));
    const QImage page = renderPage(path, 2);

    // The charts share one page and are told apart by these inks. Anything else on the page in one
    // of them would show up as an extra bar and fail the count.
    const std::vector<std::pair<QColor, std::vector<double>>> charts{
        {QColor(0xC4, 0x7D, 0x3A), logged},
        {QColor(0x0E, 0x74, 0x90), sleep},
        {QColor(0x4F, 0x46, 0xE5), journaled}};
    for (const auto& [ink, heights] : charts) {
      // Columns that show the chart's colour, grouped into bars.
      std::vector<std::pair<int, int>> bars;
      for (int x = 0; x < page.width(); ++x) {
        bool any = false;
        for (int y = 0; y < page.height() && !any; ++y)
          any = coverage(page.pixel(x, y), ink) >= 0.5;
        if (!any) continue;
        // A column next to the last one found widens that bar, and a gap starts a new one: columns
        // 100 to 119 become one pair, and a hit at 124 opens the next.
        if (!bars.empty() && bars.back().second == x - 1) {
          bars.back().second = x;
        } else {
          bars.push_back({x, x});
        }
      }
      // Also guards the loop below, which looks up heights by bar index.
      QCOMPARE(bars.size(), heights.size());
      std::vector<int> baselines;
      for (std::size_t i = 0; i < bars.size(); ++i) {
        // The middle column stays clear of rounded corners and soft side edges. The walk goes up
        // from the foot of the page to the first inked pixel, then on while the ink is unbroken. A
        // seam inside the bar therefore stops the count early and the bar measures too short.
        const int x = (bars[i].first + bars[i].second) / 2;
        int bottom = page.height() - 1;
        while (bottom >= 0 && coverage(page.pixel(x, bottom), ink) < 0.5) --bottom;
        int top = bottom;
        while (top > 0 && coverage(page.pixel(x, top - 1), ink) >= 0.5) --top;
        const double solid = (bottom - top + 1) / kPixelsPerPoint;
        QVERIFY2(std::abs(solid - heights[i]) <= 0.75,
                 qPrintable(QStringLiteral("%1 bar W%2: solid over %3 pt of %4 pt")
                                .arg(ink.name())
                                .arg(i + 1)
                                .arg(solid)
                                .arg(heights[i])));
        baselines.push_back(bottom);
      }
      // The lowest inked pixels of a chart's bars may differ by two pixels, half a point.
      QVERIFY2(*std::max_element(baselines.begin(), baselines.end()) -
                       *std::min_element(baselines.begin(), baselines.end()) <=
                   2,
               qPrintable(ink.name() + " bars do not share a baseline"));
    }
  }

  // A cloud word is drawn whole: the ink of each word (told apart by its colour) is as wide and
  // as high as the word's measured ink in the report's font, and lies inside the page's margins.
  void cloudWordsAreDrawnWhole_data() {
    QTest::addColumn<QStringList>("excerptTexts");  // the whole-cycle cloud's words come from these
    QTest::addColumn<QString>("fieldKey");
    QTest::addColumn<QStringList>("fieldWords");
    QTest::newRow("whole cycle") << QStringList{QString::fromUtf8("감사 산책에 coding")}
                                 << "unused_key" << QStringList{"unused"};
    QTest::newRow("thanks card") << QStringList{} << "reflection_thanks"
                                 << QStringList{"coding", QString::fromUtf8("감사"),
                                                QString::fromUtf8("산책에")};
    QTest::newRow("affirmation card")
        << QStringList{} << "reflection_affirmation"
        << QStringList{QString::fromUtf8("감사"), "coding", QString::fromUtf8("산책에")};
    QTest::newRow("next card") << QStringList{} << "reflection_next"
                               << QStringList{QString::fromUtf8("산책에"), "coding"};
  }
  void cloudWordsAreDrawnWhole() {
    QFETCH(QStringList, excerptTexts);
    QFETCH(QString, fieldKey);
    QFETCH(QStringList, fieldWords);
    CycleReportDigest d = emptyDigest();
    for (const QString& t : excerptTexts)
      d.excerpts.push_back({DateTime::local(2026, 3, 3), "reflection_thanks", t});
    vt::WordFrequencies field;
    // Equal counts give the words equal weight, so one measured size, 25 points bold, fits them
    // all.
    for (const QString& w : fieldWords) field.push_back({w, 3});
    d.wordFrequencyByField = {{fieldKey, field}};

    // The cloud on the page: its words (all with one count, so 25 points and bold) and seed.
    vt::WordFrequencies words = field;
    // A field's card derives its seed from the field key, while the whole-cycle cloud starts at 0.
    // The seed decides colour and direction below, so a wrong one would look for a word in another
    // word's colour.
    int seed = vt::stableTextSeed(fieldKey);
    if (!excerptTexts.isEmpty()) {
      words = vt::CycleReflectionWordFrequency::topWords(excerptTexts, 40);
      seed = 0;
    }
    // Colours repeat after eight, and inkBox separates words by nothing but colour, so a ninth
    // word would merge with the first.
    QVERIFY(!words.empty() && words.size() <= 8);

    CycleReportPdfBuilder builder(Json::object(), readFont);
    const QString path = writePdf(QStringLiteral("cloud-") + QTest::currentDataTag(),
                                  wait(builder.build(d, true, std::nullopt)));
    // Index 3 is the fourth page, where the word clouds follow cover, time and rhythm.
    const QImage page = renderPage(path, 3);
    const QRectF content(32, 28, vt::pdf::kA4Width - 64, vt::pdf::kA4Height - 56);
    for (std::size_t i = 0; i < words.size(); ++i) {
      // Colour and direction both come from the seed plus the word's position. With seed 0, word 0
      // is horizontal in the first colour and word 1 is vertical in the second; the next vertical
      // one would be word 5. A vertical word swaps its measured width and height.
      const int mix = seed + static_cast<int>(i);
      const QColor ink = kPalette[std::abs(mix) % 8];
      const bool vertical = (mix & 3) == 1;
      const QRectF drawn = inkBox(page, ink);
      const QRectF measured = measuredInk(words[i].word, 25, true);
      const QSizeF expected = vertical ? measured.size().transposed() : measured.size();
      const QString what = QStringLiteral("%1 (%2): ink %3 x %4 pt, measured %5 x %6 pt")
                               .arg(words[i].word, vertical ? "vertical" : "horizontal")
                               .arg(drawn.width())
                               .arg(drawn.height())
                               .arg(expected.width())
                               .arg(expected.height());
      QVERIFY2(!drawn.isEmpty(), qPrintable(what));
      // A clipped word comes out smaller than measured, and a stray mark in its colour makes the
      // box larger, so both directions count as failures. The one point allowed covers soft edge
      // pixels that fall on either side of the half-ink limit.
      QVERIFY2(std::abs(drawn.width() - expected.width()) <= 1, qPrintable(what));
      QVERIFY2(std::abs(drawn.height() - expected.height()) <= 1, qPrintable(what));
      QVERIFY2(content.contains(drawn), qPrintable(what));
    }
  }

  // A reflection longer than a page flows on to the next pages: all of its text is in the
  // document, in order.
  void longReflectionIsPrintedWhole_data() {
    QTest::addColumn<bool>("korean");
    QTest::newRow("ko") << true;
    QTest::newRow("en") << false;
  }
  void longReflectionIsPrintedWhole() {
    QFETCH(bool, korean);
    QString reflection;
    // The sentences are numbered, so no two are alike and a gap can be traced to the place where
    // it begins.
    for (int i = 1; reflection.size() < 6500; ++i) {
      reflection +=
          QString::fromUtf8("%1번째 문장: 오늘은 산책을 하고 coding practice를 조금 했다. ").arg(i);
    }
    CycleReportDigest d = emptyDigest();
    d.excerpts.push_back({DateTime::local(2026, 3, 3), "reflection_growth", reflection.trimmed()});
    // A second, short reflection shows that what comes after the long one is still printed.
    d.excerpts.push_back(
        {DateTime::local(2026, 3, 4), "reflection_wins", QStringLiteral("short one")});
    d.journaledDayCount = 2;
    CycleReportPdfBuilder builder(Json::object(), readFont);
    const QString path = writePdf(QStringLiteral("long-reflection-") + QTest::currentDataTag(),
                                  wait(builder.build(d, korean, std::nullopt)));
    QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"});
    // Line and page breaks in the extracted text fall wherever the layout put them, so white space
    // is removed from both sides before comparing. This is also why the short reflection is looked
    // up as "shortone".
    text.remove(QRegularExpression("\\s"));
    QString expected = reflection;
    expected.remove(QRegularExpression("\\s"));
    if (!text.contains(expected)) {
      // Finds the first sentence number whose opening words are not in the text. If the openings
      // are all there and the damage lies elsewhere, this ends one past the last sentence.
      int sentence = 1;
      while (text.contains(QString::fromUtf8("%1번째문장").arg(sentence))) ++sentence;
      QFAIL(qPrintable(QStringLiteral("the text is missing from sentence %1 on").arg(sentence)));
    }
    QVERIFY(text.contains("shortone"));
  }

  // A heading is never the last thing on a page: wherever a long overview pushes the themes
  // heading, the page that shows it also shows the first theme.
  void headingStaysWithWhatFollows() {
    // Adding one line at a time moves the heading down step by step, so the range is meant to take
    // it across the foot of a page. The passes reuse one file name, and the file left behind
    // belongs to the last one.
    for (int lines = 34; lines <= 46; ++lines) {
      QStringList summary;
      for (int i = 1; i <= lines; ++i) summary << QStringLiteral("Overview line %1").arg(i);
      const CycleAiNarrative narrative{summary.join('\n'), "", "", {"First theme"}, {}, {}, "", ""};
      CycleReportPdfBuilder builder(Json::object(), readFont);
      const auto doc = wait(builder.build(emptyDigest(), false, narrative));
      const QString path = writePdf("keep-with-next", doc);
      bool seen = false;
      for (int page = 1; page <= doc.pageCount(); ++page) {
        const QString text = run("pdftotext", {"-enc", "UTF-8", "-f", QString::number(page), "-l",
                                               QString::number(page), path, "-"});
        // Pages without the heading have nothing to check. The flag makes sure that the heading
        // turned up somewhere; otherwise a report that left it out would pass.
        if (!text.contains("Themes from your reflections")) continue;
        seen = true;
        QVERIFY2(text.contains("First theme"),
                 qPrintable(QStringLiteral("%1 overview lines: the heading ends page %2")
                                .arg(lines)
                                .arg(page)));
      }
      QVERIFY(seen);
    }
  }

  // The reader's exception has to travel out of the awaited build and through wait as a vt::Error,
  // so that a caller sees the failure instead of a document without its font.
  void missingFontFails() {
    CycleReportPdfBuilder builder(Json::object(), [](const QString&) -> QByteArray {
      throw vt::Error(QStringLiteral("unreadable"));
    });
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(builder.build(emptyDigest(), true, std::nullopt)));
  }
};

QTEST_MAIN(CycleReportPdfTest)
#include "cycle_report_pdf_test.moc"
