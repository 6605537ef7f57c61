#pragma once

#include <string>
#include <string_view>

namespace vt::windowing {

// Converts UTF-16 text to UTF-8 the way the system's strict converter does: an unpaired surrogate
// fails the whole conversion instead of being replaced. A NUL in `text` converts to a 0 byte.
// With `out` null, returns the number of bytes the result needs; otherwise writes the result into
// `out` (at most `outSize` bytes) and returns the number written. Returns 0 on failure, for an
// empty `text`, and when `outSize` is too small.
[[nodiscard]] int wideCharToUtf8(std::u16string_view text, char* out, int outSize);

// Decodes bytes of the process's command line (UTF-8 by convention) to UTF-16. A byte that is not
// part of valid UTF-8 becomes the unpaired low surrogate U+DC00 + byte, so that invalid input stays
// recognisable as not convertible text.
[[nodiscard]] std::u16string utf8ToUtf16Escaped(std::string_view bytes);

}  // namespace vt::windowing
