/*
 * Builds one page description holding a gap, a heading, a boxed paragraph and a last line, lets
 * the document break it into pages, and reads the written PDF back one page at a time with the
 * pdftotext tool. The font is registered once before the tests, since the text styles ask for it
 * by family name. The page checks look at where the breaks fall, and the final comparison at
 * whether the text survived them in order.
 */
#include "features/cycle_report/pdf/pdf_flow.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTest>

#include <algorithm>

using vt::pdf::Block;
using vt::pdf::Document;
using vt::pdf::PageKind;

namespace {

// Pages count from 1, as pdftotext counts them. A failed or timed-out run gives back a marker
// line, which ends up among the collected lines and fails the final comparison.
QString pageText(const QString& path, int page) {
  QProcess p;
  p.start("pdftotext",
          {"-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

vt::pdf::TextStyle bodyStyle() {
  vt::pdf::TextStyle s;
  s.font = vt::pdf::font(QStringLiteral("Noto Sans KR"), 11);
  s.lineSpacing = 1.4;
  return s;
}

}  // namespace

class CycleReportPdfFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QFile font(QStringLiteral(VT_TEST_FONT_DIR "/NotoSansKR-Regular.ttf"));
    QVERIFY(font.open(QIODevice::ReadOnly));
    // Qt returns -1 when it cannot register the font; without the font, bodyStyle() would be given
    // a substitute with other line heights and the breaks would move.
    QVERIFY(QFontDatabase::addApplicationFontFromData(font.readAll()) >= 0);
    QDir().mkpath(QStringLiteral(VT_TEST_OUTPUT_DIR));
  }

  // A heading, a paragraph of numbered lines (in a box, as the report's cards are) and a last
  // line, placed below `spaceAbove` points of other content. The paragraph flows on line by line
  // from wherever it starts; the heading always shares its page with the paragraph's first
  // lines; a page break leaves at least two lines of a paragraph on each side.
  void paragraphFlowsLineByLine_data() {
    QTest::addColumn<double>("spaceAbove");
    QTest::addColumn<int>("lines");
    QTest::newRow("longer than two pages") << 0.0 << 120;
    QTest::newRow("starts low on the page") << 600.0 << 40;
    QTest::newRow("room for the heading and one line") << 730.0 << 40;
    QTest::newRow("room for the heading only") << 750.0 << 40;
    QTest::newRow("short paragraph at the bottom") << 720.0 << 3;
  }
  void paragraphFlowsLineByLine() {
    QFETCH(double, spaceAbove);
    QFETCH(int, lines);
    QStringList paragraph;
    for (int i = 1; i <= lines; ++i) paragraph << QStringLiteral("Line %1 of the paragraph").arg(i);
    vt::pdf::TextStyle headingStyle = bodyStyle();
    headingStyle.font.setPointSizeF(14);
    headingStyle.lineSpacing = 1;
    PageKind kind;
    kind.margins = QMarginsF(32, 28, 32, 28);
    // The first block draws nothing and just takes up height, which pushes the heading down to the
    // spot the row asks for.
    kind.blocks = {
        vt::pdf::fixed(spaceAbove, [](QPainter&, const QRectF&) {}),
        vt::pdf::keepWithNext(vt::pdf::textBlock(QStringLiteral("The heading"), headingStyle)),
        vt::pdf::box(vt::pdf::textBlock(paragraph.join('\n'), bodyStyle()), 10, QColor(0xF8FAFC),
                     QColor(0xD7DEE8), 6),
        vt::pdf::spacer(8), vt::pdf::textBlock(QStringLiteral("The last line"), bodyStyle())};
    Document doc;
    doc.addPage(kind);
    const QString path = QStringLiteral(VT_TEST_OUTPUT_DIR "/flow-") +
                         QString(QTest::currentDataTag()).replace(' ', '-') + ".pdf";
    {
      // The file closes at the end of this scope, so the bytes are on disk before pdftotext opens
      // it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(doc.toPdf(QStringLiteral("Flow")));
    }

    QStringList all;
    for (int page = 1; page <= doc.pageCount(); ++page) {
      QStringList onPage;
      for (const QString& line : pageText(path, page).split('\n')) {
        if (!line.trimmed().isEmpty()) onPage << line.trimmed();
      }
      const auto heading = onPage.indexOf("The heading");
      if (heading >= 0) {
        QVERIFY2(heading + 1 < onPage.size() && onPage[heading + 1].startsWith("Line 1 "),
                 qPrintable(QStringLiteral("the heading ends page %1").arg(page)));
      }
      const auto paragraphLines = std::count_if(
          onPage.begin(), onPage.end(), [](const QString& l) { return l.startsWith("Line "); });
      // Three lines cannot be split with two on both sides, so the short row skips this check.
      if (lines >= 4 && paragraphLines > 0)
        QVERIFY2(paragraphLines >= 2,
                 qPrintable(QStringLiteral("page %1 holds one line").arg(page)));
      all << onPage;
    }
    // Catches a line lost, repeated or moved at a page break.
    QCOMPARE(all, QStringList{"The heading"} + paragraph + QStringList{"The last line"});
  }
};

QTEST_MAIN(CycleReportPdfFlowTest)
#include "cycle_report_pdf_flow_test.moc"
