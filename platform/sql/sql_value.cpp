/*
 * Renders a value as text with one visitor overload per variant alternative.
 */
#include "platform/sql/sql_value.h"

namespace vt::sql {

QString sqlValueText(const SqlValue& v) {
  struct Visitor {
    QString operator()(std::nullptr_t) const { return QStringLiteral("null"); }
    QString operator()(std::int64_t i) const { return QString::number(i); }
    // 17 significant digits identify a double exactly; 2.0 gives "2", without the ".0" fieldText()
    // adds.
    QString operator()(double d) const { return QString::number(d, 'g', 17); }
    QString operator()(const QString& s) const { return s; }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace vt::sql
