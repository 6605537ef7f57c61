#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

using vt::CycleAiNarrative;
using vt::CycleReportDigest;
using vt::CycleReportPdfBuilder;
using vt::DateTime;
using vt::Json;
using Page = vt::CycleReportPdfBuilder::Page;
using vt::test::wait;

namespace {

QByteArray readFont(const QString& assetPath) {
  QFile file(QStringLiteral(VT_TEST_FONT_DIR "/") + assetPath.section('/', -1));
  if (!file.open(QIODevice::ReadOnly))
    throw vt::Error(QStringLiteral("missing font ") + file.fileName());
  return file.readAll();
}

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

QString run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0)
    return QStringLiteral("<%1 failed>").arg(tool);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString writePdf(const QString& name, const vt::pdf::Document& doc) {
  QDir().mkpath(QStringLiteral(VT_TEST_OUTPUT_DIR));
  const QString path = QStringLiteral(VT_TEST_OUTPUT_DIR "/") + name + ".pdf";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw vt::Error(QStringLiteral("cannot write ") + path);
  file.write(doc.toPdf(QStringLiteral("Cycle report")));
  return path;
}

// pdftotext output with runs of white space folded, so tests compare words, not layout.
QString textOf(const QString& path) {
  return run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
}

}  // namespace

class CycleReportPdfTest : public QObject {
  Q_OBJECT

 private slots:
  void pageOrder_data() {
    QTest::addColumn<int>("excerpts");
    QTest::addColumn<bool>("narrative");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<std::vector<Page>>("pages");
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
    if (narrative) n = CycleAiNarrative{"sum", "", "", {}, {}, {}, "", closing};
    QCOMPARE(CycleReportPdfBuilder::pagesFor(d, n), pages);
  }

  void excerptRowPacking_data() {
    QTest::addColumn<std::vector<int>>("lengths");
    QTest::addColumn<std::vector<int>>("rows");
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
    CycleReportPdfBuilder builder(Json::object(), readFont);
    const auto doc = wait(builder.build(emptyDigest(), false, std::nullopt));
    QCOMPARE(doc.pageCount(), 4);
    const QString path = writePdf("empty-en", doc);
    const QString info = run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595.28 x 841.89 pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+4")));
    const QString text = textOf(path);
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
    const auto doc = wait(builder.build(fullDigest(49), true, narrative));
    const QString path = writePdf("full-ko", doc);
    const QString fonts = run("pdffonts", {path});
    QVERIFY2(fonts.contains("NotoSansKR-Regular") && fonts.contains("NotoSansKR-Bold"),
             qPrintable(fonts));
    for (const QString& line : fonts.split('\n').mid(2)) {
      if (!line.trimmed().isEmpty()) QVERIFY2(line.contains(" yes "), qPrintable(line));
    }
    const QString text = textOf(path);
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

  void excerptSubtitleNamesAllWhenTheyFit() {
    CycleReportPdfBuilder builder(Json::object(), readFont);
    const auto doc = wait(builder.build(fullDigest(48), false, std::nullopt));
    const QString text = textOf(writePdf("excerpts-48-en", doc));
    QVERIFY(text.contains("All 48 reflections"));
    QVERIFY(text.contains("See you next cycle — Vantrel is cheering you on."));
  }

  void missingFontFails() {
    CycleReportPdfBuilder builder(Json::object(), [](const QString&) -> QByteArray {
      throw vt::Error(QStringLiteral("unreadable"));
    });
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(builder.build(emptyDigest(), true, std::nullopt)));
  }
};

QTEST_MAIN(CycleReportPdfTest)
#include "cycle_report_pdf_test.moc"
