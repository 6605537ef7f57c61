#pragma once

#include "platform/errors/error.h"

#include <QString>
#include <QStringList>

namespace vt::sql {

// A value set refused before any SQL ran: required columns are missing on an insert.
// missingFields() holds their field names (lower camel case) in column order.
class InvalidDataError : public vt::Error {
 public:
  InvalidDataError(const QString& valueSetName, QStringList missingFields);

  [[nodiscard]] const QStringList& missingFields() const noexcept { return missing_; }

 private:
  QStringList missing_;
};

}  // namespace vt::sql
