/*
 * Splits a week key at its dashes and builds a local date from the first three parts, so
 * "2024-3-7-x" reads as 7 March 2024 and the fourth part is ignored.
 */
#include "core/utils/template_keys.h"

#include "core/utils/format_error.h"

#include <QRegularExpression>
#include <QStringList>

namespace vt {

DateTime TemplateKeys::parseWeekKey(const QString& weekKey) {
  const QStringList parts = weekKey.split(QLatin1Char('-'));
  if (parts.size() < 3) {
    throw FormatError(QStringLiteral("Invalid week key: ") + weekKey);
  }
  static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // The pattern check comes first because toInt alone would accept surrounding spaces; toInt
    // then still rejects digits too large for an int.
    bool ok = integer.match(parts[i]).hasMatch();
    if (ok) numbers[i] = parts[i].toInt(&ok);
    if (!ok) throw FormatError(QStringLiteral("Invalid week key: ") + weekKey);
  }
  return DateTime::local(numbers[0], numbers[1], numbers[2]);
}

}  // namespace vt
