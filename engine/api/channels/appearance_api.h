#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace vt::engine {

// The appearance channel: the desktop's light/dark preference, as the engine learns it from the
// host's window. UI thread only.
class AppearanceApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.appearance";

  virtual ~AppearanceApi() = default;

  // True when the desktop prefers dark, false when it prefers light, none when it has no
  // preference or has not been read yet.
  [[nodiscard]] virtual std::optional<bool> prefersDark() = 0;
  // `changed` is called on the UI thread each time the desktop's colour setting may have changed
  // (read prefersDark() again then). Replaces the previous listener; an empty function removes it.
  virtual void setListener(std::function<void()> changed) = 0;
};

}  // namespace vt::engine
