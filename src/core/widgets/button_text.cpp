/*
 * Doubles ampersands for button labels: "A & B" becomes "A && B".
 */
#include "core/widgets/button_text.h"

namespace vt {

QString buttonText(const QString& label) {
  QString text = label;
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

}  // namespace vt
