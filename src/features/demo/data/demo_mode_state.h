#pragma once

#include "features/demo/data/demo_persona_info.h"

#include <QString>

#include <optional>

namespace vt {

// The signed-in account's demo status. Immutable value.
struct DemoModeState {
  // True when the account is to be treated as a read-only demo account.
  bool isReadOnly = false;
  // The persona whose sample is shown, when known.
  std::optional<DemoPersonaInfo> persona;

  // The state while nobody is signed in: not read-only, no persona.
  [[nodiscard]] static DemoModeState signedOut() { return {}; }

  // The one-line read-only notice naming the persona ("샘플" / "Demo" without one).
  [[nodiscard]] QString readOnlyMessage(bool isKo) const;

  friend bool operator==(const DemoModeState& a, const DemoModeState& b);
};

}  // namespace vt
