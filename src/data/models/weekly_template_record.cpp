/*
 * Builds the keys of a weekly record and reads its sections leniently: a value of the wrong shape
 * gives an empty or absent answer instead of an exception. The key builders share dayKey, and the
 * readers that take a record look values up through valueAt. readSection pads or cuts a section to
 * the wanted row count, while readFirstText and readTexts take just the texts. readFocusForSearch
 * and readReflection also trim and treat blank text as absent, which readField does not.
 */
#include "data/models/weekly_template_record.h"

#include "data/models/json_fields.h"

namespace vt {

namespace {

// A stored null comes back as a pointer to a null value, not as nullptr, so callers must still
// check the kind. The pointer refers into `record` and must not outlive it.
const Json* valueAt(const Json& record, const QString& key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key.toStdString());
  return it == record.end() ? nullptr : &*it;
}

// Day 3 with "_todo" gives "day_3_todo". The day is not range-checked.
QString dayKey(int day, const char* suffix) {
  return QStringLiteral("day_") + QString::number(day) + QLatin1String(suffix);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QStringList& WeeklyTemplateRecord::reflectionFields() {
  static const QStringList fields = {QStringLiteral("affirmation"), QStringLiteral("thanks"),
                                     QStringLiteral("wins"),        QStringLiteral("choice"),
                                     QStringLiteral("next"),        QStringLiteral("growth")};
  return fields;
}

QString WeeklyTemplateRecord::dayEventKey(int day) { return dayKey(day, "_event"); }
QString WeeklyTemplateRecord::dayTodoKey(int day) { return dayKey(day, "_todo"); }
QString WeeklyTemplateRecord::dayBedtimeKey(int day) { return dayKey(day, "_bedtime"); }
QString WeeklyTemplateRecord::dayWaketimeKey(int day) { return dayKey(day, "_waketime"); }
QString WeeklyTemplateRecord::dayReflectionKey(int day, const QString& field) {
  return dayKey(day, "_reflection_") + field;
}

const QStringList& WeeklyTemplateRecord::rowStatuses() {
  static const QStringList statuses = {
      QStringLiteral("none"),    QStringLiteral("important"),   QStringLiteral("important_done"),
      QStringLiteral("done"),    QStringLiteral("in_progress"), QStringLiteral("canceled"),
      QStringLiteral("deferred")};
  return statuses;
}

QString WeeklyTemplateRecord::effectiveRowStatus(const QString& status) {
  // The match is exact and case-sensitive, so "Done" and an empty text both count as "none".
  return rowStatuses().contains(status) ? status : QStringLiteral("none");
}

SectionRow WeeklyTemplateRecord::emptyRow() {
  SectionRow row = Json::object();
  row["text"] = "";
  row["status"] = "none";
  return row;
}

SectionRows WeeklyTemplateRecord::readSection(const Json& record, const QString& key,
                                              int rowCount) {
  SectionRows rows;
  const Json* value = valueAt(record, key);
  if (value && value->is_array()) {
    for (const Json& entry : *value) {
      if (static_cast<int>(rows.size()) >= rowCount) break;
      // A skipped entry takes no place, so later rows move up: with a rowCount of 3 and the
      // entries row, 5, row, the result is the two stored rows and then one empty row.
      if (!entry.is_object()) continue;
      SectionRow row = Json::object();
      // Every key of the entry is kept, not just text and status, so extra fields survive. The
      // values become texts: true turns into "true" and null into an empty text.
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        row[it.key()] = json_fields::valueAsText(it.value()).toStdString();
      }
      // Each returned row has both keys, as emptyRow does. A stored status is passed on as it is;
      // effectiveRowStatus is what maps unknown ones to "none".
      if (!row.contains("text")) row["text"] = "";
      if (!row.contains("status")) row["status"] = "none";
      rows.push_back(std::move(row));
    }
  }
  while (static_cast<int>(rows.size()) < rowCount) rows.push_back(emptyRow());
  return rows;
}

QString WeeklyTemplateRecord::readFirstText(const Json& record, const QString& key) {
  const Json* value = valueAt(record, key);
  // The first entry alone decides: if it is not an object, the result is empty even when later
  // entries hold text.
  if (!value || !value->is_array() || value->empty() || !value->front().is_object()) {
    return QString();
  }
  const Json& first = value->front();
  auto it = first.find("text");
  return it == first.end() ? QString() : json_fields::valueAsText(*it);
}

QStringList WeeklyTemplateRecord::readTexts(const Json& record, const QString& key) {
  QStringList texts;
  const Json* value = valueAt(record, key);
  if (!value || !value->is_array()) return texts;
  for (const Json& entry : *value) {
    if (!entry.is_object()) continue;
    auto it = entry.find("text");
    // An object without "text" still adds an empty text, so the positions count the objects in the
    // list; entries of other kinds add nothing.
    texts.append(it == entry.end() ? QString() : json_fields::valueAsText(*it));
  }
  return texts;
}

const std::vector<const char*>& WeeklyTemplateRecord::searchedSections() {
  static const std::vector<const char*> sections = {kDontForget,
                                                    kWeeklyMeeting,
                                                    kPlanSubgoals,
                                                    kBusinessObjectiveFirstHalf,
                                                    kPersonalObjectiveFirstHalf,
                                                    kBusinessObjectiveSecondHalf,
                                                    kPersonalObjectiveSecondHalf,
                                                    kStudyBook,
                                                    kCheckHabit};
  return sections;
}

QString WeeklyTemplateRecord::searchedRowText(const Json& row) {
  // On a row that is not an object find returns end(), so such a row reads as empty text.
  auto it = row.find("text");
  if (it == row.end()) return QString();
  return json_fields::valueAsText(*it);
}

std::optional<QString> WeeklyTemplateRecord::readFocusForSearch(const Json& record, int day) {
  const Json* value = valueAt(record, dayEventKey(day));
  if (!value) return std::nullopt;
  // Two stored shapes are accepted, a plain text and a list of rows. Both are trimmed, and blank
  // text counts as no focus.
  if (value->is_string()) {
    const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
  }
  if (!value->is_array()) return std::nullopt;
  // The first row with text left after trimming wins: for "  ", "Run" and "Rest" the answer is
  // "Run".
  for (const Json& entry : *value) {
    if (!entry.is_object()) continue;
    auto it = entry.find("text");
    if (it == entry.end()) continue;
    const QString text = json_fields::valueAsText(*it).trimmed();
    if (!text.isEmpty()) return text;
  }
  return std::nullopt;
}

std::optional<QString> WeeklyTemplateRecord::readReflection(const Json& record, int day,
                                                            const QString& field) {
  const Json* value = valueAt(record, dayReflectionKey(day, field));
  // Unlike the focus, a reflection is accepted only as a plain text; a list gives none.
  if (!value || !value->is_string()) return std::nullopt;
  const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

std::optional<QString> WeeklyTemplateRecord::readField(const Json& record, const QString& key) {
  const Json* value = valueAt(record, key);
  if (!value || !value->is_string()) return std::nullopt;
  // The text is returned untrimmed, so a stored empty text stays distinct from a missing field.
  return QString::fromStdString(value->get<std::string>());
}

}  // namespace vt
