#pragma once

#include "platform/errors/error.h"

namespace vt {

// The name of the state container's start-up override list, for the messages of providers that
// must be overridden at start-up.
inline constexpr const char* kStartupOverridesName = "ProviderContainer overrides";

// Thrown when reading a provider that has no value of its own and was not overridden at start-up.
class UnimplementedError : public Error {
 public:
  using Error::Error;
};

}  // namespace vt
