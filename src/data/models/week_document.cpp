/*
 * Derives a week's id and type from its number and writes a week's fields as a JSON object. toMap
 * writes weekId and type as they stand, so whoever fills the struct must take them from weekIdFor
 * and typeFor with the same weekIndex.
 */
#include "data/models/week_document.h"

namespace vt {

QString WeekDocument::weekIdFor(int weekIndex) {
  return QStringLiteral("week_") + QString::number(weekIndex);
}

QString WeekDocument::typeFor(int weekIndex) {
  // The number is not range-checked: 14 would give "execution".
  return weekIndex == 13 ? QStringLiteral("reset") : QStringLiteral("execution");
}

Json WeekDocument::toMap() const {
  Json m = Json::object();
  m["weekId"] = weekId.toStdString();
  m["weekIndex"] = weekIndex;
  m["type"] = type.toStdString();
  m["startDate"] = startDate.toIso8601String().toStdString();
  m["endDate"] = endDate.toIso8601String().toStdString();
  m["status"] = status.toStdString();
  m["createdAt"] = createdAt.toIso8601String().toStdString();
  m["updatedAt"] = updatedAt.toIso8601String().toStdString();
  return m;
}

}  // namespace vt
