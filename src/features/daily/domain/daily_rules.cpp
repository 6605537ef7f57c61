/*
 * Converts between clock times and quarter-hour slots, and turns template rows, categories,
 * statuses and sleep values into the texts, colours and numbers of the daily page. Dates are
 * brought to local time before their hour, weekday or day is read, and steps between days go
 * through addDays() instead of adding 24 hours. For badges, badgeTitles() reads the template into
 * a BadgeTitles, whose badgeFor() then compares titles without reading the template again.
 * categoryColor() and statusLabel() fall back to a default for a key they do not know.
 */
#include "features/daily/domain/daily_rules.h"

#include "core/utils/cycle_position.h"
#include "core/utils/planner_date_utils.h"

#include <QRandomGenerator>

#include <cmath>

namespace vt::daily {

// Rounds down to the start of the quarter hour: 14:50 gives 14 * 4 + 50 / 15 = 59, and slotTime()
// turns 59 back into 14:45.
int slotOf(const DateTime& time) {
  const DateTime local = time.toLocal();
  return local.hour() * 4 + local.minute() / 15;
}

DateTime weekStartForDate(const DateTime& date) {
  const DateTime local = date.toLocal();
  // The day can come out as 0 or less and relies on DateTime::local to carry it into the month
  // before: Wednesday the 1st gives 1 - 2 = -1, two days before the 1st.
  return DateTime::local(local.year(), local.month(), local.day() - (local.weekday() - 1));
}

DateTime addDays(const DateTime& date, int days) {
  return PlannerDateUtils::localMidnightPlusDays(date.toLocal(), days);
}

QString dateLabel(const DateTime& date) { return PlannerDateUtils::dateKey(date.toLocal()); }

DateTime cycleStartFor(const DateTime& date) {
  return CyclePosition::forDay(date.toLocal()).cycleStart;
}

bool sameLocalDay(const DateTime& a, const DateTime& b) {
  const DateTime x = a.toLocal();
  const DateTime y = b.toLocal();
  return x.year() == y.year() && x.month() == y.month() && x.day() == y.day();
}

DateTime slotTime(const DateTime& day, int slot) {
  const DateTime local = day.toLocal();
  return DateTime::local(local.year(), local.month(), local.day(), slot / 4, (slot % 4) * 15);
}

DateTime atTime(const DateTime& day, int hour, int minute) {
  const DateTime local = day.toLocal();
  return DateTime::local(local.year(), local.month(), local.day(), hour, minute);
}

QString timeText(int hour, int minute) {
  return QStringLiteral("%1:%2")
      .arg(hour, 2, 10, QLatin1Char('0'))
      .arg(minute, 2, 10, QLatin1Char('0'));
}

// Spaces around either number are accepted, but the range is not checked: "25:70" gives 25 and 70,
// so a caller that needs a real clock time has to check the values itself.
std::optional<std::pair<int, int>> parseTimeText(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() != 2) return std::nullopt;
  bool okH = false;
  bool okM = false;
  const int h = parts[0].trimmed().toInt(&okH);
  const int m = parts[1].trimmed().toInt(&okM);
  if (!okH || !okM) return std::nullopt;
  return std::make_pair(h, m);
}

QString slotLabel(int slot) {
  int hour = slot / 4;
  // One day is taken off at most, so slots up to 191 give an hour below 24: slot 100 is hour 25
  // and shows as 01:00.
  if (hour >= 24) hour -= 24;
  return timeText(hour, (slot % 4) * 15);
}

QString hourLabel(int slot) {
  if (slot % 4 != 0) return {};
  int hour = slot / 4;
  if (hour >= 24) hour -= 24;
  return QString::number(hour);
}

QString formatSleepHours(double hours) {
  const double quarters = std::round(hours * 4.0) / 4.0;
  // The two fixed decimals guarantee a point, which stops the loop below before it reaches zeros
  // of the whole number: 10 goes from "10.00" to "10." and then "10", and 7.3 rounds to 7.25 and
  // stays.
  QString text = QString::number(quarters, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // Rounding keeps the sign of a small negative value, so -0.1 becomes negative zero; it must not
  // show a minus.
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text + QLatin1Char('h');
}

QString durationLabel(int slotCount) {
  const int minutes = slotCount * 15;
  const int h = minutes / 60;
  const int m = minutes % 60;
  if (h == 0) return QString::number(m) + QLatin1Char('m');
  if (m == 0) return QString::number(h) + QLatin1Char('h');
  return QStringLiteral("%1h %2m").arg(h).arg(m);
}

QString oneDecimalHours(double hours) { return QString::number(hours, 'f', 1) + QLatin1Char('h'); }

QColor categoryColor(const QString& category) {
  struct Entry {
    const char* key;
    QRgb colour;
  };
  // The three sleep keys share one colour, so sleep blocks look alike whichever of these
  // categories they carry. Matching is exact and case-sensitive.
  static const Entry table[] = {{"impact_direct", 0xFFFF9F1C}, {"impact_indirect", 0xFFA458EC},
                                {"growth", 0xFF00E5FF},        {"life", 0xFF00BFA5},
                                {"relationship", 0xFF4F46E5},  {"dream", 0xFFFF4081},
                                {"dark_gray", 0xFF2A4856},     {"brown_mocha", 0xFF8D6E63},
                                {"sleep", 0xFF6D79BE},         {"_managed_sleep_", 0xFF6D79BE},
                                {"_auto_sleep_", 0xFF6D79BE}};
  for (const Entry& e : table) {
    if (category == QLatin1String(e.key)) return QColor::fromRgba(e.colour);
  }
  return QColor::fromRgba(0xFF607D8B);
}

SectionRows sectionItems(const Json& tmpl, const QString& key, int count) {
  return WeeklyTemplateRecord::readSection(tmpl, key, count);
}

QString statusLabel(const QString& status, bool korean) {
  struct Entry {
    const char* status;
    const char* ko;
    const char* en;
  };
  static const Entry table[] = {
      {"important", "중요(두께)", "Important"},
      {"important_done", "중요완료(두꺼운X)", "Done (Important)"},
      {"done", "완료", "Done"},
      {"in_progress", "진행중", "In Progress"},
      {"canceled", "취소", "Cancelled"},
      {"deferred", "미룸", "Deferred"},
  };
  for (const Entry& e : table) {
    if (status == QLatin1String(e.status))
      return korean ? QString::fromUtf8(e.ko) : QString::fromUtf8(e.en);
  }
  // "none" has no table entry on purpose of this default: it and any unknown status get the same
  // label.
  return korean ? QStringLiteral("기본") : QStringLiteral("Default");
}

const QStringList& menuStatuses() {
  static const QStringList statuses = {
      QStringLiteral("none"),    QStringLiteral("important"),   QStringLiteral("important_done"),
      QStringLiteral("done"),    QStringLiteral("in_progress"), QStringLiteral("canceled"),
      QStringLiteral("deferred")};
  return statuses;
}

namespace {

// The type is checked before the text is taken, so a row whose text is missing or not a string
// reads as empty.
QString rowText(const SectionRow& row) {
  const auto it = row.find("text");
  if (it == row.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

// A missing or non-string status counts as "none", the first status of menuStatuses().
QString rowStatus(const SectionRow& row) {
  const auto it = row.find("status");
  if (it == row.end() || !it->is_string()) return QStringLiteral("none");
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

QString priorityBadge(const PlannerTimeBlock& block, const Json& tmpl, int weekday) {
  return badgeTitles(tmpl, weekday).badgeFor(block.title);
}

BadgeTitles badgeTitles(const Json& tmpl, int weekday) {
  BadgeTitles titles;
  const SectionRows focus = sectionItems(tmpl, WeeklyTemplateRecord::dayEventKey(weekday), 1);
  // front() needs a row to exist; asking for a count of 1 ensures it, because sections are padded
  // to the count.
  titles.focus = rowText(focus.front()).trimmed();
  for (const SectionRow& row : sectionItems(tmpl, WeeklyTemplateRecord::dayTodoKey(weekday), 6)) {
    // Row order decides the rank, and rows that are not important take no place: if only the first
    // and fourth rows are important, they become P2 and P3.
    if (isImportantStatus(rowStatus(row))) titles.important.push_back(rowText(row).trimmed());
  }
  return titles;
}

QString BadgeTitles::badgeFor(const QString& title) const {
  const QString trimmed = title.trimmed();
  // Focus is tested first, so a title that is also an important row still gets P1. An empty Focus
  // is skipped, or a block without a title would match it. Important rows after the second give no
  // badge.
  if (!focus.isEmpty() && focus == trimmed) return QStringLiteral("P1");
  if (!important.empty() && important[0] == trimmed) return QStringLiteral("P2");
  if (important.size() >= 2 && important[1] == trimmed) return QStringLiteral("P3");
  return {};
}

// Each key also has a colour in categoryColor(); the two sleep keys that begin with an underscore
// are left out, so the dialogs do not offer them.
const std::vector<DialogCategory>& dialogCategories() {
  static const std::vector<DialogCategory> table = {{"impact_direct", "Neon Amber"},
                                                    {"impact_indirect", "Light Purple"},
                                                    {"growth", "Cyber Cyan"},
                                                    {"life", "Teal"},
                                                    {"relationship", "Indigo"},
                                                    {"dream", "Neon Pink"},
                                                    {"dark_gray", "Blue Gray"},
                                                    {"brown_mocha", "Warm Mocha"},
                                                    {"sleep", "Sleep"}};
  return table;
}

QStringList chartLabels(const DateTime& day) {
  QStringList labels;
  // Oldest day first. The last label says Today for the given day, whatever the current date is:
  // for 3 March in a 28-day February year the labels run from 2/25 to 3/3.
  for (int i = -6; i <= 0; ++i) {
    const DateTime d = addDays(day, i);
    QString label = QStringLiteral("%1/%2").arg(d.month()).arg(d.day());
    if (i == 0) label += QStringLiteral("\nToday");
    labels << label;
  }
  return labels;
}

double nightFromTimes(const QString& bedtime, const QString& wakeTime, const DateTime& day) {
  const auto bed = parseTimeText(bedtime);
  const auto wake = parseTimeText(wakeTime);
  if (!bed || !wake) return 0.0;
  // An hour of 12 or more means the evening before: 23:30 to 07:00 gives 450 minutes, 7.5 hours. A
  // bedtime of 00:30 stays on the wake day and gives 6.5.
  const DateTime bedDay = bed->first >= 12 ? addDays(day, -1) : addDays(day, 0);
  const DateTime bedAt = atTime(bedDay, bed->first, bed->second);
  const DateTime wakeAt = atTime(day, wake->first, wake->second);
  const qint64 minutes = wakeAt.microsecondsSince(bedAt) / 60'000'000;
  return static_cast<double>(minutes) / 60.0;
}

double napHours(const std::vector<PlannerTimeBlock>& blocks, const DateTime& day) {
  qint64 minutes = 0;
  for (const PlannerTimeBlock& b : blocks) {
    // The exact match leaves out "_managed_sleep_" and "_auto_sleep_" blocks. The start alone
    // picks the day, so a block running past midnight counts in full for the day it began.
    if (b.category != QLatin1String("sleep") || !sameLocalDay(b.startAt, day)) continue;
    minutes += b.durationMinutes();
  }
  return static_cast<double>(minutes) / 60.0;
}

QString newHabitId() {
  // The mask keeps 20 bits, which always fit five hexadecimal digits; smaller values are padded
  // with zeros, so 0x2a becomes "[#0002a]". The draw is random and does not look at ids already in
  // use.
  const quint32 bits = QRandomGenerator::global()->generate() & 0xFFFFFu;
  return QStringLiteral("[#%1]").arg(bits, 5, 16, QLatin1Char('0'));
}

}  // namespace vt::daily
