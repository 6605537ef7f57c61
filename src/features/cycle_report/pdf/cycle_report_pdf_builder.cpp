/*
 * Composes the cycle report as a PDF document. buildDocument() registers the fonts, asks
 * pagesFor() which pages the data calls for, and has a Composer build them in that order. Pages
 * are lists of blocks, which know their height for a width and paint themselves into a rectangle;
 * the paint callbacks capture copies, so they don't depend on the Composer staying alive.
 * pagesFor() and the page methods must agree, since the insights page reads the narrative without
 * testing it, and at most one page carries the closing line.
 */
#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"

#include "core/services/category_names_service.h"
#include "core/theme/app_fonts.h"
#include "core/utils/date_time.h"
#include "features/cycle_report/application/word_cloud_layout.h"
#include "features/cycle_report/domain/cycle_reflection_word_frequency.h"
#include "features/cycle_report/domain/cycle_report_balance_stats.h"
#include "features/cycle_report/domain/cycle_report_excerpt_sampler.h"
#include "platform/async/mutex.h"
#include "platform/errors/error.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

using pdf::Block;
using pdf::Blocks;
using pdf::TextStyle;

// Text styles ask for the font by this name, and buildDocument() ignores the family that
// registerFont() returns. The font files must therefore register under exactly this family.
const QString kFamily = QStringLiteral("Noto Sans KR");

const QColor kInk(0x1E, 0x29, 0x3B);
const QColor kGrey(0x64, 0x74, 0x8B);
const QColor kRule(0xD7, 0xDE, 0xE8);
const QColor kCardFill(0xF8, 0xFA, 0xFC);
const QColor kNavy(0x16, 0x32, 0x4F);
const QColor kIndigo(0x4F, 0x46, 0xE5);
const QColor kTrack(0xF4, 0xF7, 0xFB);
const QColor kEmptyBar(0xD7, 0xDE, 0xE8);

// An exclusive limit in UTF-16 units: a text of 80 still counts as short, one of 81 does not.
constexpr double kExcerptShortLimit = 81;
constexpr int kExcerptTarget = 48;

// Registers a font once per process, from the bytes `read` returns or, without a reader, from
// the shipped file itself (read by the font database as glyphs are needed, never held in
// memory whole); returns its family.
QString registerFont(const QString& assetPath, const CycleReportPdfBuilder::AssetLoader& read) {
  // One lock covers the lookup, the loading and the insertion, so two builds running at once can't
  // register the same font twice.
  static Mutex mutex;
  static QHash<QString, QString> families;
  const MutexLock lock(mutex);
  // A reader is asked every time, so that one that fails fails every build.
  const QByteArray bytes = read ? read(assetPath) : QByteArray();
  // The prefix keeps a font loaded through a reader apart from the same path loaded from the file,
  // so neither hides the other in the table.
  const QString key = (read ? QStringLiteral("bytes:") : QStringLiteral("file:")) + assetPath;
  if (auto it = families.constFind(key); it != families.constEnd()) return *it;
  int id = -1;
  if (read) {
    id = QFontDatabase::addApplicationFontFromData(bytes);
  } else {
    // "assets/fonts/<file>" ships in the app's asset folder as "fonts/<file>".
    const QString path = AppFonts::fontFilePath(assetPath.section(QLatin1Char('/'), -1));
    // Checked beforehand so that an unreadable file gets its own message, distinct from a file
    // that is readable but no usable font.
    if (!QFileInfo(path).isReadable()) {
      throw Error(QStringLiteral("The font file %1 could not be read.").arg(assetPath));
    }
    id = QFontDatabase::addApplicationFont(path);
  }
  // Qt returns the id -1 when it can't load a font; that case and a font without families both end
  // in the error below.
  const QStringList found = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (found.isEmpty()) {
    throw Error(QStringLiteral("The font %1 could not be loaded.").arg(assetPath));
  }
  // Reached only on success, so a font that failed is tried again by the next build.
  families.insert(key, found.front());
  return found.front();
}

QString n(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Formats the local calendar date with month and day padded to two digits: 5 March 2024 becomes
// 2024.03.05.
QString formatDate(const DateTime& t) {
  const DateTime local = t.toLocal();
  return QStringLiteral("%1.%2.%3")
      .arg(local.year())
      .arg(local.month(), 2, 10, QLatin1Char('0'))
      .arg(local.day(), 2, 10, QLatin1Char('0'));
}

// Colours are opaque ARGB values. A key missing from the table gets the same indigo as
// "relationship", so the two look alike in the chart.
QColor categoryColor(const QString& key) {
  static const QHash<QString, QRgb> colours{
      {"impact_direct", 0xFFFF9F1C}, {"impact_indirect", 0xFFA458EC}, {"growth", 0xFF00E5FF},
      {"life", 0xFF00BFA5},          {"relationship", 0xFF4F46E5},    {"dream", 0xFFFF4081},
      {"dark_gray", 0xFF455A64},     {"brown_mocha", 0xFF8D6E63},     {"sleep", 0xFF5C6BC0},
      {"admin", 0xFF64748B},         {"__unscheduled__", 0xFFD7DEE8}};
  return QColor::fromRgba(colours.value(key, 0xFF4F46E5));
}

QColor bucketColor(const QString& key) {
  static const QHash<QString, QRgb> colours{
      {"work", 0xFFC47D3A}, {"growth", 0xFFBE185D}, {"life", 0xFF0F766E}, {"sleep", 0xFF0E7490}};
  return QColor::fromRgba(colours.value(key, 0xFF4F46E5));
}

// Returns the key itself for a field it doesn't know, so an entry with an unexpected field still
// gets a caption.
QString fieldLabel(const QString& key, bool ko) {
  static const QHash<QString, std::pair<QString, QString>> labels{
      {"reflection_affirmation", {"확언선언", "Affirmation"}},
      {"reflection_thanks", {"감사일기", "Thanks"}},
      {"reflection_wins", {"작은성공", "Wins"}},
      {"reflection_choice", {"고치고 싶은 점", "What to mend"}},
      {"reflection_next", {"내일의 나", "Next"}},
      {"reflection_growth", {"더 나아진 점", "Growth"}}};
  const auto it = labels.constFind(key);
  if (it == labels.constEnd()) return key;
  return ko ? it->first : it->second;
}

// The keys are those that CycleReportBalanceStats gives its four buckets; a new bucket needs an
// entry here and in bucketColor().
QString balanceLabel(const QString& key, bool ko) {
  if (key == "work") return ko ? "업무" : "Work";
  if (key == "growth") return ko ? "성장" : "Growth";
  if (key == "life") return ko ? "생활" : "Life";
  if (key == "sleep") return ko ? "수면" : "Sleep";
  return key;
}

QString defaultClosing(bool ko) {
  return ko ? QStringLiteral("다음 사이클도 함께, Vantrel가 응원합니다.")
            : QStringLiteral("See you next cycle — Vantrel is cheering you on.");
}

TextStyle style(double points, bool bold = false, QColor color = kInk,
                Qt::Alignment alignment = Qt::AlignLeft, double letterSpacing = 100) {
  TextStyle s;
  s.font = pdf::font(kFamily, points, bold, letterSpacing);
  s.color = color;
  s.alignment = alignment;
  return s;
}

Block text(const QString& t, const TextStyle& s) { return pdf::textBlock(t, s); }

// The block is 6 points taller than the bar, which leaves 3 points of air above and below it. Only
// horizontal centring is honoured; any other alignment puts the bar at the left edge.
Block rule(double width, QColor color, double thickness = 2.5,
           Qt::Alignment alignment = Qt::AlignLeft) {
  return pdf::fixed(thickness + 6, [=](QPainter& p, const QRectF& r) {
    const double x = alignment & Qt::AlignHCenter ? r.center().x() - width / 2 : r.left();
    p.fillRect(QRectF(x, r.top() + 3, width, thickness), color);
  });
}

// A heading and the space under it, kept with what follows.
Block heading(const QString& title, const TextStyle& s, double spaceAfter) {
  return pdf::keepWithNext(
      pdf::keepTogether(pdf::column({text(title, s), pdf::spacer(spaceAfter)}, 0)));
}

// Title, subtitle, rule and the gap below form one unit that is also tied to the next block, so a
// page doesn't end on a bare section title.
Block sectionTitle(const QString& title, const QString& subtitle) {
  return pdf::keepWithNext(pdf::keepTogether(
      pdf::column({text(title, style(18, true)), text(subtitle, style(10, false, kGrey)),
                   rule(36, kIndigo), pdf::spacer(8)},
                  3)));
}

// Frames a narrative text with an accent stripe on the left. The left margin of 16 points leaves
// room for the 4-point stripe and a gap of 12 before the text. Only the title is tied to what
// follows; the box itself isn't marked to stay together.
Block insightBox(const QString& title, const QString& body, QColor accent) {
  const Block content = pdf::column(
      {pdf::keepWithNext(text(title, style(9, true, accent))), text(body, style(11, false, kInk))},
      4);
  return pdf::framed(content, QMarginsF(16, 10, 10, 10), [accent](QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, kCardFill);
    // Clipping to the rounded outline gives the square stripe the same round corners as the box.
    p.setClipPath(path);
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), accent);
    p.restore();
  });
}

Block closingBlock(const QString& line) {
  return pdf::keepTogether(
      pdf::column({rule(40, kIndigo, 2.5, Qt::AlignHCenter),
                   text(line, style(13, false, kInk, Qt::AlignHCenter)),
                   text(QStringLiteral("Vantrel"), style(10, true, kGrey, Qt::AlignHCenter))},
                  6));
}

// Antialiasing may spill a fraction of a point past the outlines.
constexpr double kInkMargin = 0.5;

// What a cloud word draws in the report's font on the PDF device.
QRectF measureCloudWord(const QString& word, double fontSize, bool bold) {
  return pdf::inkBounds(word, pdf::font(kFamily, fontSize, bold))
      .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
}

// The placed words of a cloud, each drawn whole at its place; the cloud is clipped to its area.
Block wordCloud(const WordFrequencies& words, double width, double height, int seed) {
  // The layout measures words with measureCloudWord(), which uses the same family, size and weight
  // as the painting below. Changing the font in one place alone would let words overlap or run out
  // of their boxes.
  const auto placed = layoutWordCloud(words, width, height, measureCloudWord, seed);
  return pdf::fixed(height, [placed, width, height](QPainter& p, const QRectF& r) {
    p.save();
    // Intersecting keeps a clip that is already set on the painter instead of replacing it.
    p.setClipRect(QRectF(r.left(), r.top(), width, height), Qt::IntersectClip);
    for (const PlacedCloudWord& w : placed) {
      p.save();
      p.setFont(pdf::font(kFamily, w.fontSize, w.bold));
      p.setPen(w.color);
      // The painter moves to the word's origin before it turns, so a vertical word rotates around
      // its own starting point. Drawing at (0, 0) then serves both orientations.
      p.translate(r.topLeft() + w.penOrigin());
      if (w.vertical) p.rotate(-90);
      p.drawText(QPointF(0, 0), w.word);
      p.restore();
    }
    p.restore();
  });
}

// A bar with rounded top corners and square bottom corners, as one simple outline.
QPainterPath topRoundedBar(const QRectF& r, double radius) {
  QPainterPath path;
  path.moveTo(r.bottomLeft());
  path.lineTo(r.left(), r.top() + radius);
  // Qt measures arc angles counter-clockwise from three o'clock, so this arc runs from the left
  // side up to the top; the second one runs from the top down to the right side. The radius must
  // not exceed half the width or the height of the bar, which the caller sees to.
  path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
  path.lineTo(r.right() - radius, r.top());
  path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
  path.lineTo(r.bottomRight());
  path.closeSubpath();
  return path;
}

// Thirteen columns with value labels, bars bottom-aligned and week labels.
Block weekBarChart(const std::vector<double>& values, QColor color, double referenceMax) {
  return pdf::fixed(84, [values, color, referenceMax](QPainter& p, const QRectF& r) {
    // Counting at least one column keeps the width calculation from dividing by zero when there
    // are no values.
    const std::size_t count = std::max<std::size_t>(values.size(), 1);
    // Columns share what the 4-point gaps leave over: 13 columns in a width of 568 get (568 - 48)
    // / 13 = 40 points each.
    const double colW =
        (r.width() - 4.0 * static_cast<double>(count - 1)) / static_cast<double>(count);
    const TextStyle label = style(6, false, kGrey, Qt::AlignHCenter);
    const double labelH = pdf::textHeight(QStringLiteral("0"), label, colW);
    const double barTop = r.top() + labelH + 2;
    const double barBottom = barTop + 56;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double v = values[i];
      const double x = r.left() + static_cast<double>(i) * (colW + 4);
      // With a reference of 10, a value of 7.5 gives a bar of 42 points. Zero still shows a stub
      // of 2 points, and values above the reference stop at full height.
      const double h = std::clamp(v / referenceMax * 56, 2.0, 56.0);
      // Labels drop the decimal from 10 upwards to fit the narrow column: 12.4 shows as "12" and
      // 7.46 as "7.5". A zero week has no value label.
      const QString valueText = v > 0 ? (v >= 10 ? n(v, 0) : n(v, 1)) : QString();
      pdf::paintText(p, valueText, label, QRectF(x, barBottom - h - 2 - labelH, colW, labelH));
      const QRectF barRect(x, barBottom - h, colW, h);
      // Low bars get a smaller radius, so that a stub of 2 points is rounded by 1 and its outline
      // stays simple.
      const double radius = std::min({3.0, h / 2, colW / 2});
      p.fillPath(topRoundedBar(barRect, radius), v > 0 ? color : kEmptyBar);
      pdf::paintText(p, QStringLiteral("W%1").arg(i + 1), label,
                     QRectF(x, barBottom + 4, colW, labelH));
    }
    p.restore();
  });
}

// Builds the pages of one report, one method per page. It keeps references to the digest, the
// narrative and the labels, so these must outlive it; the balance figures are computed once in the
// constructor. The page methods are const and independent of each other, so their order is left to
// buildDocument().
class Composer {
 public:
  Composer(const CycleReportDigest& d, bool ko, const std::optional<CycleAiNarrative>& narrative,
           const Json& labels)
      : d_(d),
        ko_(ko),
        narrative_(narrative),
        labels_(labels),
        balance_(CycleReportBalanceStats::fromDigest(d, labels)) {}

  // Both texts are read as UTF-8, which the Korean literals need.
  QString t(const char* ko, const char* en) const {
    return ko_ ? QString::fromUtf8(ko) : QString::fromUtf8(en);
  }
  QString categoryLabel(const QString& key) const {
    return CategoryNamesService::displayLabel(key, labels_);
  }
  // Takes a pointer to a member, so one test serves all the text fields of the narrative. It is
  // false without a narrative, so callers may dereference narrative_ once it returned true. Text
  // of nothing but white space counts as missing.
  bool hasNarrativeText(const QString CycleAiNarrative::*field) const {
    return narrative_ && !((*narrative_).*field).trimmed().isEmpty();
  }

  pdf::PageKind cover() const {
    pdf::PageKind page;
    // No margins, because the coloured band runs to the page edges; the blocks inset their own
    // contents by 48 points instead.
    page.margins = QMarginsF(0, 0, 0, 0);
    // The cover is cut into fixed heights: 300 for the band, 400 for the snapshot and the rest of
    // the A4 height for the motto. Together they fill exactly one page, so raising one height must
    // lower another.
    const double bandH = 300;
    Blocks band;
    const QString days = QStringLiteral("CYCLE · %1 DAYS").arg(d_.totalDayCount);
    // Both texts are painted into the same rectangle, one aligned left and one right.
    band.push_back(pdf::fixed(14, [days](QPainter& p, const QRectF& r) {
      const TextStyle small = style(8, true, QColor(255, 255, 255, 190), Qt::AlignLeft, 180);
      pdf::paintText(p, QStringLiteral("VANTREL"), small, r);
      TextStyle right = small;
      right.alignment = Qt::AlignRight;
      pdf::paintText(p, days, right, r);
    }));
    band.push_back(pdf::spacer(46));
    band.push_back(
        text(t("사이클 성장 리포트", "Cycle Growth Report"), style(28, true, Qt::white)));
    band.push_back(pdf::spacer(6));
    // Shows the last day of the cycle rather than the exclusive end: a cycle starting 2023.01.01
    // ends on 2023.04.01, although cycleEnd is 2 April.
    band.push_back(text(
        formatDate(d_.cycleStart) + QStringLiteral("  —  ") + formatDate(d_.cycleEndInclusive()),
        style(12, false, QColor(255, 255, 255, 220))));
    band.push_back(pdf::spacer(6));
    band.push_back(rule(40, QColor(0x81, 0x8C, 0xF8)));
    band.push_back(pdf::spacer(6));
    band.push_back(text(
        t("회고와 시간 기록의 실측 데이터를 바탕으로,\n이번 사이클의 패턴과 성장을 정리했습니다.",
          "Built from your real reflections and time logs —\npatterns and growth for this cycle."),
        style(11, false, QColor(255, 255, 255, 200))));
    const Block bandContent = pdf::column(band, 0);
    // The band's colours belong to the page background and are measured from the page corner; the
    // block on top paints just the texts. Both use bandH and must stay in step.
    page.background = [bandH](QPainter& p, const QRectF& full) {
      p.fillRect(QRectF(0, 0, full.width(), bandH), kNavy);
      p.fillRect(QRectF(0, 0, 8, bandH), kIndigo);
    };
    // The band keeps its fixed height whatever its texts need; they are laid out from the top of
    // the inset area at their natural height.
    page.blocks.push_back(pdf::fixed(bandH, [bandContent](QPainter& p, const QRectF& r) {
      const QRectF inner = r.adjusted(48, 44, -48, -30);
      bandContent.paint(
          p, QRectF(inner.topLeft(), QSizeF(inner.width(), bandContent.height(inner.width()))));
    }));

    const auto top = d_.categoriesByMinutesDesc();
    struct Cell {
      QString value;
      QString label;
      // The top activity overrides this with 12, since a category name is much longer than a
      // figure.
      double size = 20;
    };
    // Three rows of three cells. Totals come from the digest in minutes and are shown in hours;
    // the entry count covers all excerpts, not the sample printed later. Without categories the
    // top activity is a dash, which also avoids reading the front of an empty list.
    const std::vector<std::vector<Cell>> rows{
        {{QStringLiteral("%1/%2").arg(d_.journaledDayCount).arg(d_.totalDayCount),
          t("회고 작성일", "Journaled days")},
         {n(d_.totalLoggedMinutes / 60, 0) + "h", t("기록된 활동", "Logged activity")},
         {n(d_.totalSleepMinutes / 60, 1) + "h", t("수면 합계", "Total sleep")}},
        {{n(d_.averageSleepHours, 1) + "h", t("평균 수면 / 일", "Avg sleep / night")},
         {n(d_.fillRatePercent(), 1) + "%", t("스케줄 채움률", "Schedule fill")},
         {top.empty() ? QStringLiteral("—") : categoryLabel(top.front().first),
          t("최다 활동", "Top activity"), 12}},
        {{QString::number(d_.excerpts.size()), t("회고 항목", "Reflection entries")},
         {QString::number(d_.sleepDayCount), t("수면 기록일", "Sleep nights")},
         {n(d_.wallClockMinutes / 60, 0) + "h", t("사이클 벽시계", "Wall-clock total")}}};

    Blocks snapshot;
    snapshot.push_back(
        text(QStringLiteral("CYCLE SNAPSHOT"), style(9, true, kGrey, Qt::AlignLeft, 160)));
    snapshot.push_back(pdf::spacer(8));
    for (const auto& cells : rows) {
      Blocks columns;
      for (const Cell& c : cells) {
        TextStyle value = style(c.size, true);
        // A long category name may wrap once; anything beyond two lines is left out.
        value.maxLines = 2;
        columns.push_back(
            pdf::column({text(c.value, value), text(c.label, style(8, false, kGrey))}, 4));
      }
      const Block cellsRow = pdf::row(columns, {1, 1, 1}, 24);
      snapshot.push_back(pdf::fixed(1, [](QPainter& p, const QRectF& r) { p.fillRect(r, kRule); }));
      // Adds 28 points to the height of the cells and paints them 14 points lower, which leaves
      // equal space above and below the row. The height and the paint function have to use the
      // same numbers.
      snapshot.push_back({[cellsRow](double w) { return cellsRow.height(w) + 28; },
                          [cellsRow](QPainter& p, const QRectF& r) {
                            // The 48 stands for the two gaps of 24 given to pdf::row() above; a
                            // new gap there must be repeated here.
                            const double third = (r.width() - 48) / 3;
                            for (int i = 1; i < 3; ++i) {
                              // Puts the divider in the middle of the gap. In a width of 498 the
                              // cells are 150 wide, so the lines stand at 162 and 336.
                              const double x = r.left() + i * (third + 24) - 12;
                              p.fillRect(QRectF(x, r.top() + 10, 0.6, r.height() - 20), kRule);
                            }
                            cellsRow.paint(p, QRectF(r.left(), r.top() + 14, r.width(),
                                                     cellsRow.height(r.width())));
                          }});
    }
    snapshot.push_back(pdf::fixed(1, [](QPainter& p, const QRectF& r) { p.fillRect(r, kRule); }));
    const Block snapshotBlock = pdf::column(snapshot, 0);
    page.blocks.push_back(pdf::fixed(400, [snapshotBlock](QPainter& p, const QRectF& r) {
      const QRectF inner = r.adjusted(48, 32, -48, 0);
      snapshotBlock.paint(
          p, QRectF(inner.topLeft(), QSizeF(inner.width(), snapshotBlock.height(inner.width()))));
    }));

    const QString motto =
        t("오늘 나는 어느 부분에서 더 나아졌는가", "In what part am I better today");
    // Takes whatever height the band and the snapshot leave over.
    page.blocks.push_back(
        pdf::fixed(pdf::kA4Height - bandH - 400, [motto](QPainter& p, const QRectF& r) {
          const QRectF inner = r.adjusted(48, 0, -48, -40);
          const TextStyle latin = style(11, false, kGrey);
          const TextStyle line = style(9, false, kGrey);
          // Heights are measured first because the two lines are stacked upwards from the bottom
          // edge: the motto sits on it, and the Latin line goes 2 points above.
          const double h2 = pdf::textHeight(motto, line, inner.width() / 2);
          const double h1 =
              pdf::textHeight(QStringLiteral("Qua parte melior es?"), latin, inner.width() / 2);
          pdf::paintText(p, QStringLiteral("Qua parte melior es?"), latin,
                         QRectF(inner.left(), inner.bottom() - h2 - h1 - 2, inner.width() / 2, h1));
          pdf::paintText(p, motto, line,
                         QRectF(inner.left(), inner.bottom() - h2, inner.width() / 2, h2));
          TextStyle mark = style(22, true, QColor(0xE2, 0xE8, 0xF0), Qt::AlignRight);
          const double hm = pdf::textHeight(QStringLiteral("Oblen"), mark, inner.width() / 2);
          pdf::paintText(p, QStringLiteral("Oblen"), mark,
                         QRectF(inner.center().x(), inner.bottom() - hm, inner.width() / 2, hm));
        }));
    return page;
  }

  static QMarginsF standardMargins() { return QMarginsF(32, 28, 32, 28); }

  // Shows where the time went: the totals in one line, then a pie and four balance tiles next to a
  // list of bars. All percentages in text refer to the wall clock, while the pie leaves
  // unscheduled time out.
  pdf::PageKind timePage() const {
    pdf::PageKind page;
    page.margins = standardMargins();
    const QString wall = n(d_.wallClockMinutes / 60, 0);
    page.blocks.push_back(sectionTitle(
        t("어디에 시간을 썼을까", "Where your time went"),
        ko_ ? QStringLiteral("Time Record와 동일 규칙 · %1h 벽시계 기준 %").arg(wall)
            : QStringLiteral("Same rules as Time Record · % of %1h wall-clock").arg(wall)));
    const QString fill = n(d_.fillRatePercent(), 1);
    const QString activity = n(d_.totalLoggedMinutes / 60, 1);
    const QString sleep = n(d_.totalSleepMinutes / 60, 1);
    const QString unscheduled = n(d_.unscheduledMinutes() / 60, 1);
    // The four-argument form of arg() fills all places in one pass. In "%1%" the second sign
    // follows the number and stays as text, so 45.2 prints as "45.2%".
    page.blocks.push_back(
        text(ko_ ? QStringLiteral("채움률 %1%  ·  활동 %2h  ·  수면 %3h  ·  미배정 %4h")
                       .arg(fill, activity, sleep, unscheduled)
                 : QStringLiteral("Fill %1%  ·  Activity %2h  ·  Sleep %3h  ·  Unscheduled %4h")
                       .arg(fill, activity, sleep, unscheduled),
             style(9, false, kGrey)));
    page.blocks.push_back(pdf::spacer(14));

    const auto shares = balance_.categorySharesDesc();
    // Unscheduled time alone is no record: an empty cycle shows the no-blocks line.
    const bool nothingLogged =
        std::all_of(shares.begin(), shares.end(),
                    [](const CategoryShare& s) { return s.key == "__unscheduled__"; });
    if (nothingLogged) {
      page.blocks.push_back(text(
          t("이 사이클에 기록된 타임블록이 없습니다.", "No time blocks were logged in this cycle."),
          style(11, false, kGrey)));
    } else {
      Blocks left;
      left.push_back(pieChart(shares));
      left.push_back(pdf::spacer(10));
      left.push_back(
          pdf::row({balanceTile(balance_.work()), balanceTile(balance_.growth())}, {1, 1}, 6));
      left.push_back(pdf::spacer(6));
      left.push_back(
          pdf::row({balanceTile(balance_.life()), balanceTile(balance_.sleep())}, {1, 1}, 6));
      Blocks right;
      // The list can't be empty in this branch, so front() is valid, and it holds the largest
      // value because the shares are sorted. Bars are scaled to that value: if it is 6000 minutes,
      // 1500 minutes give a quarter bar.
      const double scale = std::max(shares.front().minutes, 1.0);
      for (std::size_t i = 0; i < shares.size() && i < 10; ++i)
        right.push_back(percentRow(shares[i], scale));
      page.blocks.push_back(pdf::row({pdf::column(left, 0), pdf::column(right, 6)}, {5, 6}, 14));
    }
    if (hasNarrativeText(&CycleAiNarrative::timeInsight)) {
      page.blocks.push_back(pdf::spacer(14));
      page.blocks.push_back(insightBox(t("AI 시간 패턴 인사이트", "AI time-pattern insight"),
                                       narrative_->timeInsight, QColor(0xC4, 0x7D, 0x3A)));
    }
    return page;
  }

  // Slices are shares of activity plus sleep; the unscheduled time is left out of both the total
  // and the drawing. A slice therefore looks larger than the wall-clock percentage listed next to
  // it.
  Block pieChart(const std::vector<CategoryShare>& shares) const {
    return pdf::fixed(160, [shares](QPainter& p, const QRectF& r) {
      double total = 0;
      for (const auto& s : shares) {
        if (s.key != "__unscheduled__") total += s.minutes;
      }
      // Stops before the division below when there is nothing to draw; the block keeps its height.
      if (total <= 0) return;
      const double side = std::min(r.width(), r.height());
      const QRectF circle(r.center().x() - side / 2, r.top(), side, side);
      p.save();
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::white, 1.2));
      // Qt counts pie angles in sixteenths of a degree from three o'clock, so 90 * 16 starts at
      // the top.
      double angle = 90 * 16;
      for (const auto& s : shares) {
        if (s.key == "__unscheduled__") continue;
        // A negative span runs clockwise: a quarter of the total gives -0.25 * 360 * 16 = -1440.
        const double span = -s.minutes / total * 360 * 16;
        p.setBrush(categoryColor(s.key));
        // Rounding happens only for the drawing call. The running angle stays exact, so small
        // errors don't add up to a visible gap at the end of the circle.
        p.drawPie(circle, static_cast<int>(std::lround(angle)),
                  static_cast<int>(std::lround(span)));
        angle += span;
      }
      p.restore();
    });
  }

  Block balanceTile(const BalanceBucket& b) const {
    // Hours and wall-clock percent without decimals: 480 of the 2184 hours in 91 days read "480h ·
    // 22%".
    const QString value = n(b.minutes / 60, 0) + "h · " + n(b.percent, 0) + "%";
    const Block content = pdf::column(
        {pdf::fixed(3,
                    [c = bucketColor(b.key)](QPainter& p, const QRectF& r) {
                      p.fillRect(QRectF(r.left(), r.top(), 18, r.height()), c);
                    }),
         text(balanceLabel(b.key, ko_), style(8, false, kGrey)), text(value, style(10, true))},
        3);
    return pdf::box(content, 7, kCardFill, kRule, 5);
  }

  // One line of label and value over a bar. Sleep and unscheduled time get their names here
  // because their keys are added by the balance figures and are not among the digest's categories.
  Block percentRow(const CategoryShare& share, double scale) const {
    QString label;
    if (share.key == "__unscheduled__") {
      label = t("미배정", "Unscheduled");
    } else if (share.key == "sleep") {
      label = t("수면", "Sleep");
    } else {
      label = categoryLabel(share.key);
    }
    const QString value = n(share.minutes / 60, 1) + "h  " + n(share.percent, 0) + "%";
    // The bar follows the largest share in the list and the printed percentage follows the wall
    // clock, so a full bar doesn't mean 100%.
    const double fraction = std::clamp(share.minutes / scale, 0.0, 1.0);
    const QColor color = categoryColor(share.key);
    TextStyle labelStyle = style(9, true);
    labelStyle.maxLines = 1;
    // Measured on letters with an ascender and a descender rather than on the label, so all rows
    // have the same height whatever script the label uses.
    const double lineH = pdf::textHeight(QStringLiteral("Ag"), labelStyle, 200);
    return pdf::fixed(lineH + 3 + 7, [=](QPainter& p, const QRectF& r) {
      TextStyle right = style(9, false, kGrey, Qt::AlignRight);
      // This width is kept free for the figures on the right; the label gets the rest and is
      // limited to one line.
      const double valueW = 80;
      pdf::paintText(p, label, labelStyle, QRectF(r.left(), r.top(), r.width() - valueW, lineH));
      pdf::paintText(p, value, right, QRectF(r.right() - valueW, r.top(), valueW, lineH));
      const QRectF track(r.left(), r.top() + lineH + 3, r.width(), 7);
      p.save();
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(kTrack);
      p.drawRoundedRect(track, 3.5, 3.5);
      p.setBrush(color);
      if (fraction > 0)
        p.drawRoundedRect(QRectF(track.left(), track.top(), 260 * fraction, 7), 3.5, 3.5);
      p.restore();
    });
  }

  // Draws the three weekly series with the same chart block, followed by a sleep summary and, if
  // the narrative has one, the sleep insight.
  pdf::PageKind rhythmPage() const {
    pdf::PageKind page;
    page.margins = standardMargins();
    page.blocks.push_back(sectionTitle(
        t("13주의 리듬", "13-week rhythm"),
        t("주차별 활동 시간 · 수면 · 회고 습관", "Weekly activity · sleep · journaling habit")));
    std::vector<double> logged;
    for (double m : d_.weeklyLoggedMinutes) logged.push_back(m / 60);
    double maxLogged = 0;
    for (double v : logged) maxLogged = std::max(maxLogged, v);
    // The chart takes doubles, so the whole day counts are converted here.
    std::vector<double> journaled(d_.weeklyJournaledDays.begin(), d_.weeklyJournaledDays.end());
    // Captures the page by reference and appends to it, so the order of the calls below is the
    // order on the page.
    const auto chart = [&](const char* ko, const char* en, const std::vector<double>& values,
                           QColor c, double scale) {
      page.blocks.push_back(heading(t(ko, en), style(11, true), 6));
      page.blocks.push_back(weekBarChart(values, c, scale));
      page.blocks.push_back(pdf::spacer(16));
    };
    // Activity is scaled to the busiest week, so that week has a full bar. The fallback of 1 keeps
    // a cycle without activity from dividing by zero.
    chart("주차별 기록 활동 시간", "Logged activity by week", logged, QColor(0xC4, 0x7D, 0x3A),
          maxLogged > 0 ? maxLogged : 1);
    // A fixed scale of 10 hours, so bars of different reports can be compared; longer averages are
    // capped at full height.
    chart("주차별 평균 수면", "Average sleep by week", d_.weeklySleepAverageHours,
          QColor(0x0E, 0x74, 0x90), 10);
    // Seven days are a full week, so 5 journaled days give a bar of 5 / 7 * 56 = 40 points.
    chart("주차별 회고 작성일 수", "Journaled days by week", journaled, kIndigo, 7);
    const QString avg = n(d_.averageSleepHours, 1);
    const QString mn = n(d_.minSleepHours, 1);
    const QString mx = n(d_.maxSleepHours, 1);
    // The first arg() fills the three texts at once, and the second puts the day count into the
    // remaining %4.
    page.blocks.push_back(
        text(ko_ ? QStringLiteral("수면 요약: 평균 %1h · 최저 %2h · 최고 %3h (%4일)")
                       .arg(avg, mn, mx)
                       .arg(d_.sleepDayCount)
                 : QStringLiteral("Sleep summary: avg %1h · min %2h · max %3h (%4 nights)")
                       .arg(avg, mn, mx)
                       .arg(d_.sleepDayCount),
             style(9, false, kGrey)));
    if (hasNarrativeText(&CycleAiNarrative::sleepInsight)) {
      page.blocks.push_back(pdf::spacer(14));
      page.blocks.push_back(insightBox(t("AI 수면 인사이트", "AI sleep insight"),
                                       narrative_->sleepInsight, QColor(0x0E, 0x74, 0x90)));
    }
    return page;
  }

  bool hasWordClouds() const {
    return std::any_of(d_.wordFrequencyByField.begin(), d_.wordFrequencyByField.end(),
                       [](const auto& entry) { return !entry.second.empty(); });
  }

  // Shows one cloud for the whole cycle and a card for each field that has words. pagesFor() lists
  // this page only when at least one field has them.
  pdf::PageKind wordCloudPage() const {
    pdf::PageKind page;
    page.margins = standardMargins();
    page.blocks.push_back(
        sectionTitle(t("회고 언어 패턴", "Reflection language patterns"),
                     t("자주 쓴 단어일수록 글자가 큽니다 · 스크린샷형 워드클라우드",
                       "More frequent words appear larger · classic word-cloud layout")));
    page.blocks.push_back(
        text(t("조사·불용어는 걸러낸 핵심 단어입니다. 위는 사이클 전체, 아래는 회고 항목별입니다.",
               "Stopwords filtered. Top: whole cycle. Below: per reflection field."),
             style(9, false, kGrey)));
    page.blocks.push_back(pdf::spacer(10));
    QStringList texts;
    for (const auto& e : d_.excerpts) texts << e.text;
    // Counted afresh over the texts of all fields together, since the ranking of the whole cycle
    // can't be read from one field's list.
    const WordFrequencies whole = CycleReflectionWordFrequency::topWords(texts, 40);
    if (!whole.empty()) {
      page.blocks.push_back(heading(t("사이클 전체", "Whole cycle"), style(11, true), 6));
      page.blocks.push_back(wordCloud(whole, 520, 170, 0));
      page.blocks.push_back(pdf::spacer(12));
    }
    Blocks cards;
    // Cards follow the fixed field order, not the order in the digest, where fields stand as they
    // first occur in the excerpts. Fields without words are skipped.
    for (const QString& key : reflectionFieldKeys()) {
      const auto it = std::find_if(d_.wordFrequencyByField.begin(), d_.wordFrequencyByField.end(),
                                   [&](const auto& entry) { return entry.first == key; });
      if (it == d_.wordFrequencyByField.end() || it->second.empty()) continue;
      // Stays 0 if the digest has no count for this field.
      int count = 0;
      for (const auto& [k, c] : d_.reflectionCountsByField) {
        if (k == key) count = c;
      }
      const QString countText =
          QString::number(count) + (ko_ ? QStringLiteral("회") : QStringLiteral("x"));
      const Block header =
          pdf::fixed(16, [label = fieldLabel(key, ko_), countText](QPainter& p, const QRectF& r) {
            pdf::paintText(p, label, style(10, true), r);
            pdf::paintText(p, countText, style(9, false, kGrey, Qt::AlignRight), r);
          });
      // Seeding the layout with a stable hash of the field key gives a field the same arrangement
      // on each build, while different fields can look different.
      cards.push_back(pdf::keepTogether(
          pdf::box(pdf::column({header, wordCloud(it->second, 240, 108, stableTextSeed(key))}, 4),
                   8, kCardFill, kRule, 6)));
    }
    for (std::size_t i = 0; i < cards.size(); i += 2) {
      // An odd last card is paired with an empty block so that it keeps half the width: five cards
      // make three rows.
      const Block second = i + 1 < cards.size() ? cards[i + 1] : pdf::spacer(0);
      page.blocks.push_back(pdf::row({cards[i], second}, {1, 1}, 8));
      page.blocks.push_back(pdf::spacer(8));
    }
    return page;
  }

  // Prints the narrative: the overall portrait, the themes, strengths next to challenges, and the
  // suggestion. It must be called only with a narrative, which pagesFor() ensures by listing this
  // page in that case alone.
  pdf::PageKind insightsPage() const {
    const CycleAiNarrative& a = *narrative_;
    pdf::PageKind page;
    page.margins = standardMargins();
    page.blocks.push_back(
        sectionTitle(t("AI 코칭 피드백", "AI coaching feedback"),
                     t("회고·시간·수면 데이터를 근거로 한 사이클 총평",
                       "Cycle portrait grounded in your reflections, time, and sleep")));
    page.blocks.push_back(insightBox(t("총평", "Overview"), a.summary, kNavy));
    page.blocks.push_back(pdf::spacer(12));
    if (!a.reflectionThemes.isEmpty()) {
      page.blocks.push_back(
          heading(t("회고에서 보이는 테마", "Themes from your reflections"), style(11, true), 6));
      for (qsizetype i = 0; i < a.reflectionThemes.size(); ++i) {
        // Dot colours are taken from the first six categories and start over with the seventh
        // theme; they carry no meaning about the theme.
        const QColor dot =
            categoryColor(CategoryNamesService::categories()[static_cast<std::size_t>(i) % 6].key);
        const Block theme = text(a.reflectionThemes[i], style(10));
        // Text is indented by 14 points to clear the dot. The same 14 is taken off the width for
        // measuring and for painting; if they differed, the text could wrap into more lines than
        // the block has room for.
        page.blocks.push_back({[theme](double w) { return theme.height(w - 14) + 4; },
                               [theme, dot](QPainter& p, const QRectF& r) {
                                 p.save();
                                 p.setRenderHint(QPainter::Antialiasing);
                                 p.setPen(Qt::NoPen);
                                 p.setBrush(dot);
                                 p.drawEllipse(QRectF(r.left(), r.top() + 5, 6, 6));
                                 p.restore();
                                 theme.paint(p, QRectF(r.left() + 14, r.top(), r.width() - 14,
                                                       theme.height(r.width() - 14)));
                               }});
      }
      page.blocks.push_back(pdf::spacer(8));
    }
    // An empty list still gives a card with its title, so the row below keeps its two halves.
    const auto listCard = [this](const QString& title, const QStringList& items) {
      Blocks lines{pdf::keepWithNext(text(title, style(10, true)))};
      for (const QString& item : items)
        lines.push_back(text(QStringLiteral("• ") + item, style(10)));
      return pdf::box(pdf::column(lines, 4), 10, QColor(), kRule, 6);
    };
    page.blocks.push_back(pdf::row({listCard(t("강점", "Strengths"), a.strengths),
                                    listCard(t("마주한 것", "What you faced"), a.overcame)},
                                   {1, 1}, 10));
    page.blocks.push_back(pdf::spacer(12));
    page.blocks.push_back(
        insightBox(t("다음 사이클을 위한 제안", "For your next cycle"), a.suggestion, kIndigo));
    // With excerpts in the digest the excerpts page follows and ends with the closing line, so it
    // is printed here only when that page is absent.
    if (d_.excerpts.empty() && hasNarrativeText(&CycleAiNarrative::closing)) {
      page.blocks.push_back(pdf::spacer(24));
      page.blocks.push_back(closingBlock(a.closing.trimmed()));
    }
    return page;
  }

  // Prints the reflections as cards, two to a row where both are short, and ends the report with
  // the closing line. Up to 48 entries are shown in full number; beyond that the sampler picks a
  // selection over weeks and fields.
  pdf::PageKind excerptsPage() const {
    pdf::PageKind page;
    page.margins = standardMargins();
    const int total = static_cast<int>(d_.excerpts.size());
    const auto shown = CycleReportExcerptSampler::balancedByWeekAndField(d_.excerpts, d_.cycleStart,
                                                                         kExcerptTarget);
    const QString subtitle =
        total > kExcerptTarget ? (ko_ ? QStringLiteral("전체 %1개 중 주차별·항목별 균형 샘플 %2개")
                                            .arg(total)
                                            .arg(kExcerptTarget)
                                      : QStringLiteral("%1 of %2, balanced across weeks & fields")
                                            .arg(kExcerptTarget)
                                            .arg(total))
                               : (ko_ ? QStringLiteral("회고 %1개 전부").arg(total)
                                      : QStringLiteral("All %1 reflections").arg(total));
    page.blocks.push_back(
        sectionTitle(t("이번 사이클의 기록들", "Moments from this cycle"), subtitle));
    std::size_t i = 0;
    // The row sizes add up to the number of shown excerpts, so i stays in range, and a size of 2
    // guarantees that i + 1 exists.
    for (const int cards : CycleReportPdfBuilder::excerptRowSizes(shown)) {
      if (cards == 2) {
        page.blocks.push_back(
            pdf::row({excerptCard(shown[i]), excerptCard(shown[i + 1])}, {1, 1}, 8));
      } else {
        page.blocks.push_back(excerptCard(shown[i]));
      }
      i += static_cast<std::size_t>(cards);
      page.blocks.push_back(pdf::spacer(8));
    }
    page.blocks.push_back(pdf::spacer(16));
    page.blocks.push_back(closingBlock(closingLine()));
    return page;
  }

  // Prints the whole text, unlike the AI payload, which shortens it. The date line is tied to the
  // text, so it isn't left alone at the foot of a page.
  Block excerptCard(const CycleReflectionExcerpt& e) const {
    TextStyle body = style(10);
    body.lineSpacing = 1.4;
    return pdf::box(
        pdf::column({pdf::keepWithNext(text(
                         formatDate(e.date) + QStringLiteral("  ·  ") + fieldLabel(e.fieldKey, ko_),
                         style(8, false, kGrey))),
                     text(e.text, body)},
                    4),
        10, kCardFill, kRule, 6);
  }

  // Used when there are neither excerpts nor a narrative, which is why it takes the default line
  // directly instead of asking closingLine().
  pdf::PageKind closingPage() const {
    pdf::PageKind page;
    page.margins = QMarginsF(40, 48, 40, 40);
    page.blocks.push_back(pdf::spacer(220));
    page.blocks.push_back(closingBlock(defaultClosing(ko_)));
    page.blocks.push_back(pdf::spacer(18));
    page.blocks.push_back(
        text(QStringLiteral("Qua parte melior es?"), style(11, false, kGrey, Qt::AlignHCenter)));
    page.blocks.push_back(
        text(t("오늘 나는 어느 부분에서 더 나아졌는가", "In what part am I better today"),
             style(9, false, kGrey, Qt::AlignHCenter)));
    return page;
  }

  QString closingLine() const {
    if (hasNarrativeText(&CycleAiNarrative::closing)) return narrative_->closing.trimmed();
    return defaultClosing(ko_);
  }

 private:
  // References to the arguments of buildDocument(), which live as long as the Composer there.
  const CycleReportDigest& d_;
  bool ko_;
  const std::optional<CycleAiNarrative>& narrative_;
  const Json& labels_;
  CycleReportBalanceStats balance_;
};

}  // namespace

// Labels that are not a JSON object are replaced by an empty one, so the label lookups get an
// object. The test runs before the move, so it sees the labels intact.
CycleReportPdfBuilder::CycleReportPdfBuilder(Json categoryLabels, AssetLoader loader)
    : labels_(categoryLabels.is_object() ? std::move(categoryLabels) : Json::object()),
      loader_(std::move(loader)) {}

// Walks the list once and pairs an excerpt with its direct neighbour if both are short. Lengths of
// 40, 60, 90 and 30 give the rows 2, 1, 1: the last one is short but has no partner. Excerpts are
// never reordered to make pairs, which keeps them by date.
std::vector<int> CycleReportPdfBuilder::excerptRowSizes(
    const std::vector<CycleReflectionExcerpt>& shown) {
  std::vector<int> rows;
  for (std::size_t i = 0; i < shown.size();) {
    const bool pair = shown[i].text.size() < kExcerptShortLimit && i + 1 < shown.size() &&
                      shown[i + 1].text.size() < kExcerptShortLimit;
    rows.push_back(pair ? 2 : 1);
    i += pair ? 2 : 1;
  }
  return rows;
}

// Decides the pages and their order; the first three appear in all reports. Word clouds need at
// least one field with words, insights need a narrative and excerpts need entries. The closing
// page stands in when both of the last two are missing.
std::vector<CycleReportPdfBuilder::Page> CycleReportPdfBuilder::pagesFor(
    const CycleReportDigest& digest, const std::optional<CycleAiNarrative>& narrative) {
  std::vector<Page> pages{Page::cover, Page::time, Page::rhythm};
  if (std::any_of(digest.wordFrequencyByField.begin(), digest.wordFrequencyByField.end(),
                  [](const auto& entry) { return !entry.second.empty(); })) {
    pages.push_back(Page::wordClouds);
  }
  if (narrative) pages.push_back(Page::insights);
  if (!digest.excerpts.empty()) pages.push_back(Page::excerpts);
  if (digest.excerpts.empty() && !narrative) pages.push_back(Page::closing);
  return pages;
}

// Takes its arguments by value, so they live in the coroutine itself. There is no suspension
// inside, so the document is built in one go on the thread that runs the task.
QCoro::Task<pdf::Document> CycleReportPdfBuilder::build(CycleReportDigest digest, bool korean,
                                                        std::optional<CycleAiNarrative> narrative) {
  co_return buildDocument(digest, korean, narrative);
}

pdf::Document CycleReportPdfBuilder::buildDocument(
    const CycleReportDigest& digest, bool korean,
    const std::optional<CycleAiNarrative>& narrative) const {
  // Fonts come first because the Composer already measures text while it creates blocks. A font
  // that can't be loaded throws here, before any page exists.
  registerFont(QString::fromLatin1(kRegularFont), loader_);
  registerFont(QString::fromLatin1(kBoldFont), loader_);

  const Composer c(digest, korean, narrative, labels_);
  pdf::Document document;
  for (Page page : pagesFor(digest, narrative)) {
    switch (page) {
      case Page::cover:
        document.addPage(c.cover());
        break;
      case Page::time:
        document.addPage(c.timePage());
        break;
      case Page::rhythm:
        document.addPage(c.rhythmPage());
        break;
      case Page::wordClouds:
        document.addPage(c.wordCloudPage());
        break;
      case Page::insights:
        document.addPage(c.insightsPage());
        break;
      case Page::excerpts:
        document.addPage(c.excerptsPage());
        break;
      case Page::closing:
        document.addPage(c.closingPage());
        break;
    }
  }
  return document;
}

}  // namespace vt
