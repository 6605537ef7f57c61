/*
 * Captures the calling thread's stack with the C library's backtrace functions and turns each
 * symbol string into a readable line, demangling C++ names where possible.
 */
#include "platform/async/stack_trace.h"

#include <QStringList>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <string>

namespace vt {
namespace {

// "module(mangled+0x1f) [0xaddr]" -> "demangled+0x1f [0xaddr]" where the name demangles.
QString describeFrame(const char* symbol) {
  std::string text(symbol);
  const auto open = text.find('(');
  // The search starts at the parenthesis because a module name may itself contain a plus, as
  // libstdc++.so does. For "lib.so(_Z3barv+0x1f) [0x40]", open is 6, plus 14 and close 19, which
  // gives "bar()+0x1f [0x40]".
  const auto plus = text.find('+', open == std::string::npos ? 0 : open);
  const auto close = text.find(')', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || close == std::string::npos) return QString::fromStdString(text);
  const auto nameEnd = plus != std::string::npos && plus < close ? plus : close;
  const std::string mangled = text.substr(open + 1, nameEnd - open - 1);
  std::string name = mangled;
  if (!mangled.empty()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    // A plain C name such as main does not demangle and is kept as it is.
    if (status == 0 && demangled != nullptr) name = demangled;
    std::free(demangled);
  }
  const std::string module = text.substr(0, open);
  const std::string offset =
      nameEnd < close ? text.substr(nameEnd, close - nameEnd) : std::string();
  const std::string address = text.substr(close + 1);
  // Without a symbol name the module takes its place, so the offset still has something to refer
  // to.
  if (name.empty()) return QString::fromStdString(module + offset + address);
  return QString::fromStdString(name + offset + address);
}

}  // namespace

QString currentStackTrace(int skipFrames) {
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  QStringList lines;
  // Frame 0 is this function.
  for (int i = 1 + skipFrames; i < count; ++i) {
    const QString frame = symbols != nullptr
                              ? describeFrame(symbols[i])
                              : QStringLiteral("[%1]").arg(quintptr(frames[i]), 0, 16);
    lines.append(QStringLiteral("#%1 %2").arg(i - 1 - skipFrames).arg(frame));
  }
  // The array and its strings are one allocation, so a single free releases both.
  std::free(symbols);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace vt
