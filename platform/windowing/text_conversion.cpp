/*
 * Converts between UTF-16 and UTF-8 with strict rules in one direction and lossless marking in the
 * other. Bytes that do not decode become lone low surrogates, and the encoder rejects lone
 * surrogates, so text from a malformed argument makes a later conversion to UTF-8 return 0 instead
 * of passing unnoticed.
 */
#include "platform/windowing/text_conversion.h"

#include <cstdint>

namespace vt::windowing {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Appends the UTF-8 form of `cp` to `out` (when not null) and returns its length.
int encode(char32_t cp, char* out) {
  if (cp < 0x80) {
    if (out) out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    if (out) {
      out[0] = static_cast<char>(0xC0 | (cp >> 6));
      out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return 2;
  }
  // U+20AC, for example, takes this branch and becomes E2 82 AC.
  if (cp < 0x10000) {
    if (out) {
      out[0] = static_cast<char>(0xE0 | (cp >> 12));
      out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return 3;
  }
  if (out) {
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return 4;
}

}  // namespace

int wideCharToUtf8(std::u16string_view text, char* out, int outSize) {
  int written = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (isHighSurrogate(text[i])) {
      // A high surrogate at the end of the text, or before anything but a low one, has no partner.
      if (i + 1 >= text.size() || !isLowSurrogate(text[i + 1])) return 0;
      // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) +
           (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if (isLowSurrogate(text[i])) {
      return 0;
    }
    // Measured before writing, so a character is never cut in half at the end of the buffer.
    // Characters written before a failure remain in it, and no terminator is added.
    const int length = encode(cp, nullptr);
    if (out) {
      if (written + length > outSize) return 0;
      encode(cp, out + written);
    }
    written += length;
  }
  return written;
}

std::u16string utf8ToUtf16Escaped(std::string_view bytes) {
  std::u16string result;
  // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
  result.reserve(bytes.size());
  std::size_t i = 0;
  auto escape = [&](unsigned char byte) {
    // Only bytes from 0x80 up get here, so 0xFF becomes U+DCFF. Just one byte is consumed, and the
    // next one is examined as a new start.
    result.push_back(static_cast<char16_t>(0xDC00 + byte));
    ++i;
  };
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      result.push_back(lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
    // below 0x80, so both bytes are escaped.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
      escape(lead);
      continue;
    }
    // A sequence cut off by the end of the input is escaped without reading past it.
    if (i + static_cast<std::size_t>(length) > bytes.size()) {
      escape(lead);
      continue;
    }
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      escape(lead);
      continue;
    }
    if (cp >= 0x10000) {
      // The reverse of the pairing in wideCharToUtf8: 0x1F600 leaves 0xF600, which splits into
      // D83D and DE00.
      const char32_t v = cp - 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<std::size_t>(length);
  }
  return result;
}

}  // namespace vt::windowing
