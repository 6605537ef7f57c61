#pragma once

#include "platform/errors/error.h"

namespace vt {

// An operation was called in a state that does not allow it (nobody signed in, a client that
// is not connected). Code "state_error", which callers test to tell these failures apart.
class StateError : public Error {
 public:
  static constexpr const char* kCode = "state_error";
  explicit StateError(const QString& message) : Error(message, kCode) {}
};

}  // namespace vt
