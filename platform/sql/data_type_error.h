#pragma once

#include "platform/errors/error.h"

namespace vt::sql {

// A value of the wrong kind where a row is read or a value set is turned into parameters: a
// NULL in a column that does not allow null, a text where an integer belongs, a missing column.
class DataTypeError : public vt::Error {
 public:
  explicit DataTypeError(const QString& message) : vt::Error(message, "type_error") {}
};

}  // namespace vt::sql
