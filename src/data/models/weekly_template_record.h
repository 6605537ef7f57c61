#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vt {

// A section row: a JSON object of texts with at least "text" and "status".
using SectionRow = Json;
using SectionRows = std::vector<SectionRow>;

// The keys of the weekly template record (one map per week, keyed by the date key of its Monday)
// and the rules by which every page reads it. Pure; any thread.
class WeeklyTemplateRecord {
 public:
  WeeklyTemplateRecord() = delete;

  // Keys kept by the stores.
  static constexpr const char* kWeekKey = "weekKey";
  static constexpr const char* kUpdatedAt = "updatedAt";
  static constexpr const char* kCreatedAt = "createdAt";

  // Section keys.
  static constexpr const char* kDontForget = "dontForget";
  static constexpr const char* kWeeklyMeeting = "weeklyMeeting";
  static constexpr const char* kBusinessObjectiveFirstHalf = "businessObjectiveFirstHalf";
  static constexpr const char* kPersonalObjectiveFirstHalf = "personalObjectiveFirstHalf";
  static constexpr const char* kBusinessObjectiveSecondHalf = "businessObjectiveSecondHalf";
  static constexpr const char* kPersonalObjectiveSecondHalf = "personalObjectiveSecondHalf";
  static constexpr const char* kStudyBook = "studyBook";
  static constexpr const char* kPlanSubgoals = "plan_subgoals";
  static constexpr const char* kCheckHabit = "checkHabit";

  // Rows per section: ONE THING 1, Key Meetings 9, the goal sections, learning and sub-goals 3,
  // a day's Focus 1, a day's Actions 6; the habit tracker one per habit (5 without habits).
  static constexpr int kDontForgetRows = 1;
  static constexpr int kWeeklyMeetingRows = 9;
  static constexpr int kObjectiveRows = 3;
  static constexpr int kStudyBookRows = 3;
  static constexpr int kPlanSubgoalRows = 3;
  static constexpr int kDayEventRows = 1;
  static constexpr int kDayTodoRows = 6;
  static constexpr int kDefaultHabitRows = 5;

  // The six reflection fields of a day, in order.
  [[nodiscard]] static const QStringList& reflectionFields();

  // "day_" d "_event", "day_" d "_todo", "day_" d "_bedtime", "day_" d "_waketime",
  // "day_" d "_reflection_" field; d is 1 (Monday) to 7 (Sunday).
  [[nodiscard]] static QString dayEventKey(int day);
  [[nodiscard]] static QString dayTodoKey(int day);
  [[nodiscard]] static QString dayBedtimeKey(int day);
  [[nodiscard]] static QString dayWaketimeKey(int day);
  [[nodiscard]] static QString dayReflectionKey(int day, const QString& field);

  // The row statuses; "none" is the default and the status of an empty row.
  [[nodiscard]] static const QStringList& rowStatuses();
  // The status as pages draw and name it: a known status as it is, anything else "none".
  [[nodiscard]] static QString effectiveRowStatus(const QString& status);

  // A new row with an empty "text" and status "none".
  [[nodiscard]] static SectionRow emptyRow();

  // The `rowCount` rows of a section: the map entries of the list under `key` in order (other
  // entries skipped), each as a map of texts with "text" "" and "status" "none" added when
  // absent, padded with empty rows and cut to `rowCount`. A value that is not a list gives only
  // empty rows.
  [[nodiscard]] static SectionRows readSection(const Json& record, const QString& key,
                                               int rowCount);

  // The "text" of the first entry of a non-empty list under `key` whose first entry is a map;
  // otherwise empty.
  [[nodiscard]] static QString readFirstText(const Json& record, const QString& key);

  // The "text" of every map entry of the list under `key` (the plan page's sub-goals).
  [[nodiscard]] static QStringList readTexts(const Json& record, const QString& key);

  // The weekly sections whose rows the search reads, in the order it reads them.
  [[nodiscard]] static const std::vector<const char*>& searchedSections();

  // Calls visit(row) for each row of a section value as the search reads it: the map entries of
  // a list, or of the list a non-empty text decodes to as JSON; none for any other value (none
  // for a null `value`, which stands for an absent key).
  template <typename F>
  static void forEachSearchedRow(const Json* value, F&& visit) {
    if (!value) return;
    if (value->is_string()) {
      const std::string& text = value->get_ref<const std::string&>();
      if (text.empty()) return;
      const Json decoded = Json::parse(text, nullptr, /*allow_exceptions=*/false);
      visitMaps(decoded, visit);
      return;
    }
    visitMaps(*value, visit);
  }

  // A row's "text" as the search reads it: its text form, "" when absent or null.
  [[nodiscard]] static QString searchedRowText(const Json& row);

  // A day's Focus as the search reads it: the first row whose trimmed text is not empty, or for
  // older records a plain text, trimmed; none when empty.
  [[nodiscard]] static std::optional<QString> readFocusForSearch(const Json& record, int day);

  // A reflection answer as the cycle report reads it: a text, trimmed; none when the value is
  // not a text or is empty after trimming.
  [[nodiscard]] static std::optional<QString> readReflection(const Json& record, int day,
                                                             const QString& field);

  // The text under a field key (bedtime, wake time): none unless it is a text.
  [[nodiscard]] static std::optional<QString> readField(const Json& record, const QString& key);

 private:
  template <typename F>
  static void visitMaps(const Json& list, F& visit) {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
      if (entry.is_object()) visit(entry);
    }
  }
};

}  // namespace vt
