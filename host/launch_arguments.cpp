/*
 * Turns the process's UTF-16 command line into UTF-8 arguments, converting each in two passes, one
 * to measure and one to write.
 */
#include "host/launch_arguments.h"

#include "platform/windowing/text_conversion.h"

namespace vt::host {

std::vector<std::string> CollectLaunchArguments(windowing::WindowSystem& windows) {
  const std::optional<std::vector<std::u16string>> argv = windows.commandLineToArgv();
  if (!argv) return {};
  std::vector<std::string> arguments;
  for (std::size_t i = 1; i < argv->size(); ++i)
    arguments.push_back(WideToUtf8((*argv)[i].c_str()));
  return arguments;
}

std::string WideToUtf8(const char16_t* text) {
  if (!text) return {};
  const std::u16string_view characters(text);
  // The size of the whole text with its NUL, less the NUL.
  const int targetLength = windowing::wideCharToUtf8({text, characters.size() + 1}, nullptr, 0) - 1;
  // The text "né" measures 4 bytes with its NUL, so 3 here; an empty text gives 0, and a measuring
  // call that returns 0 gives -1.
  if (targetLength <= 0) return {};
  std::string result(static_cast<std::size_t>(targetLength), '\0');
  const int written = windowing::wideCharToUtf8(characters, result.data(), targetLength);
  if (written == 0) return {};
  return result;
}

}  // namespace vt::host
