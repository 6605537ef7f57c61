#include "data/models/cloud_number.h"

#include <cmath>

namespace vt {

std::optional<std::int64_t> cloudWholeNumber(double number) {
  if (!std::isfinite(number)) return std::nullopt;
  const double whole = std::trunc(number);
  // 2^63: the first value past the range; every double below it converts exactly.
  constexpr double kLimit = 9223372036854775808.0;
  if (whole >= kLimit || whole < -kLimit) return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

}  // namespace vt
