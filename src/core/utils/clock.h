#pragma once

#include "core/utils/date_time.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace vt {

// The one source of "now" for the app's rules and stores. Tests replace it with an Override.
// Thread-safe.
class Clock {
 public:
  Clock() = delete;

  // The current instant as a local value.
  [[nodiscard]] static DateTime now();
  // The current instant as a UTC value.
  [[nodiscard]] static DateTime nowUtc();

  // While it lives, now() reports the instant it holds instead of the system clock. Overrides
  // nest: destroying one restores what was in force before it. Create and destroy on one thread,
  // in reverse order.
  class Override {
   public:
    explicit Override(const DateTime& instant);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

    void set(const DateTime& instant);
    void advanceMicroseconds(qint64 micros);
    void advanceSeconds(qint64 seconds) { advanceMicroseconds(seconds * 1'000'000); }

   private:
    std::function<qint64()> previous_;
    struct State;
    std::shared_ptr<State> state_;
  };
};

}  // namespace vt
