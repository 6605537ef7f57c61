/*
 * Converts the backend's JSON object into a CycleAiNarrative. Text fields are strict about their
 * kind while list fields are lenient, so a wrongly typed text ends the whole conversion but a
 * wrongly typed list only comes out empty.
 */
#include "features/cycle_report/domain/cycle_ai_narrative.h"

#include "core/utils/type_error.h"

namespace vt {
namespace {

QString textOf(const Json& map, const char* key) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return {};
  if (!it->is_string()) throw TypeError(QStringLiteral("\"%1\" is not a text").arg(key));
  return QString::fromStdString(it->get<std::string>());
}

QString textForm(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  // Elements that are not strings keep their JSON spelling: 3 becomes "3" and null becomes "null".
  return QString::fromStdString(value.dump());
}

QStringList listOf(const Json& map, const char* key) {
  const auto it = map.find(key);
  if (it == map.end() || !it->is_array()) return {};
  QStringList list;
  for (const Json& element : *it) list.append(textForm(element));
  return list;
}

}  // namespace

CycleAiNarrative CycleAiNarrative::fromJson(const Json& map) {
  // Checked first because textOf() and listOf() look their keys up as in an object.
  if (!map.is_object()) throw TypeError(QStringLiteral("the narrative is not a map"));
  CycleAiNarrative n;
  n.summary = textOf(map, "summary");
  n.timeInsight = textOf(map, "timeInsight");
  n.sleepInsight = textOf(map, "sleepInsight");
  n.reflectionThemes = listOf(map, "reflectionThemes");
  n.strengths = listOf(map, "strengths");
  n.overcame = listOf(map, "overcame");
  n.suggestion = textOf(map, "suggestion");
  n.closing = textOf(map, "closing");
  return n;
}

}  // namespace vt
