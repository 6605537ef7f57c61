#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vt {

// The keys of the review record (one map per cycle, keyed by the date key of its first day) and
// the review page's reading rules. Pure; any thread.
class ReviewRecord {
 public:
  ReviewRecord() = delete;

  static constexpr const char* kWeeklyAchievement = "weeklyAchievement";
  static constexpr const char* kReflections = "reflections";
  static constexpr const char* kOverallAchievement = "overallAchievement";
  static constexpr const char* kNextCycleGoal = "nextCycleGoal";
  static constexpr const char* kNextCycleActions = "nextCycleActions";
  static constexpr const char* kCycleKey = "cycleKey";
  static constexpr const char* kUpdatedAt = "updatedAt";

  static constexpr int kWeeks = 13;

  // Thirteen achievement values: the first 13 entries of "weeklyAchievement", a number with its
  // fraction dropped; a number beyond the int range, a missing entry or any other value 0.
  [[nodiscard]] static std::vector<int> weeklyAchievement(const Json& record);

  // `count` reflection answers: each stored entry as text (null or missing as empty).
  [[nodiscard]] static QStringList reflections(const Json& record, int count);

  // The text under a text key ("overallAchievement", "nextCycleGoal", "nextCycleActions"): the
  // value as text, empty when missing.
  [[nodiscard]] static QString text(const Json& record, const char* key);
};

}  // namespace vt
