#pragma once

#include "platform/errors/error.h"

namespace vt {

// A stored or passed value has another kind than the one its reader requires (a number where a
// text belongs, a text where a list belongs).
class TypeError : public Error {
 public:
  explicit TypeError(const QString& message) : Error(message, "type_error") {}
};

}  // namespace vt
