#pragma once

#include <cstdint>
#include <optional>

namespace vt {

// A number read from a cloud document for an integer column (priority, cycle index, instants in
// milliseconds): truncated toward zero, or none when it is not finite or lies outside the range
// that a 64-bit integer holds. Shared by the import, the download and the live changes, so no
// path stores an out-of-range number as a wrapped value.
[[nodiscard]] std::optional<std::int64_t> cloudWholeNumber(double number);

}  // namespace vt
