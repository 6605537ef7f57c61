#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QStringList>

namespace vt {

// The optional written summary of a cycle report, as the backend returns it.
struct CycleAiNarrative {
  QString summary;
  QString timeInsight;
  QString sleepInsight;
  QStringList reflectionThemes;
  QStringList strengths;
  QStringList overcame;
  QString suggestion;
  QString closing;

  // Text keys: a text, or "" when absent or null; any other kind fails with TypeError. List keys:
  // the text forms of a list's elements; anything but a list gives an empty list.
  [[nodiscard]] static CycleAiNarrative fromJson(const Json& map);
};

}  // namespace vt
