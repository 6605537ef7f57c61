#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>
#include <string_view>

namespace vt::json_fields {

// Readers for record maps. A missing key and a null value both read as missing. A value of
// another kind throws TypeError naming the key.

[[nodiscard]] std::optional<QString> optionalText(const Json& map, std::string_view key);
// An integer that fits an int; a larger or smaller one throws TypeError naming the key.
[[nodiscard]] std::optional<int> optionalInt(const Json& map, std::string_view key);
// An integer; one beyond the 64-bit range reads as the nearest end of that range.
[[nodiscard]] std::optional<qint64> optionalSaturatedInteger(const Json& map, std::string_view key);
// An array, or none.
[[nodiscard]] std::optional<Json> optionalList(const Json& map, std::string_view key);

[[nodiscard]] inline QString toQString(const std::string& s) { return QString::fromStdString(s); }
[[nodiscard]] inline std::string toStd(const QString& s) { return s.toStdString(); }

// A JSON value as text: a text as it is, null as an empty text, a truth value as "true" or
// "false", a number in its shortest decimal form, a list or map as its JSON text.
[[nodiscard]] QString valueAsText(const Json& value);

}  // namespace vt::json_fields
