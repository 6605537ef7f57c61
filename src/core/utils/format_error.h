#pragma once

#include "platform/errors/error.h"

namespace vt {

// A text that a rule must read (a week key, a time-of-day text) is not in the expected form.
class FormatError : public Error {
 public:
  explicit FormatError(const QString& message) : Error(message, "format_error") {}
};

}  // namespace vt
