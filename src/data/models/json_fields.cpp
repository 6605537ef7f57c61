/*
 * Reads values from a JSON map under one rule: absent gives none, a wrong kind throws. The
 * optional readers go through find, which folds a missing key, a null and a map that is not an
 * object into one null pointer; they then check the kind and call wrongKind on a mismatch. Callers
 * add defaults with value_or, so a default replaces absent data but does not hide malformed data.
 * valueAsText stands apart and takes a value of any kind.
 */
#include "data/models/json_fields.h"

#include "core/utils/type_error.h"

#include <limits>

namespace vt::json_fields {

namespace {

// The pointer refers into `map`, so use it only while the map lives unchanged.
const Json* find(const Json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  auto it = map.find(key);
  if (it == map.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void wrongKind(std::string_view key, const char* wanted, const Json& value) {
  throw TypeError(QStringLiteral("\"%1\" holds %2, expected %3")
                      .arg(QString::fromUtf8(key.data(), qsizetype(key.size())),
                           QString::fromUtf8(value.type_name()), QString::fromUtf8(wanted)));
}

}  // namespace

std::optional<QString> optionalText(const Json& map, std::string_view key) {
  const Json* v = find(map, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) wrongKind(key, "a text", *v);
  return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<int> optionalInt(const Json& map, std::string_view key) {
  const Json* v = find(map, key);
  if (!v) return std::nullopt;
  if (!v->is_number_integer()) wrongKind(key, "an integer", *v);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned, because reading a huge one as signed would wrap:
  // 2^64 - 1 would become -1 and pass the range check.
  const bool fits = v->is_number_unsigned()
                        ? v->get<std::uint64_t>() <= std::uint64_t(kMax)
                        : kMin <= v->get<std::int64_t>() && v->get<std::int64_t>() <= kMax;
  if (!fits) {
    throw TypeError(QStringLiteral("\"%1\" holds %2, expected an integer from %3 to %4")
                        .arg(QString::fromUtf8(key.data(), qsizetype(key.size())),
                             QString::fromStdString(v->dump()), QString::number(kMin),
                             QString::number(kMax)));
  }
  return static_cast<int>(v->get<std::int64_t>());
}

std::optional<qint64> optionalSaturatedInteger(const Json& map, std::string_view key) {
  const Json* v = find(map, key);
  if (!v) return std::nullopt;
  if (!v->is_number_integer()) wrongKind(key, "an integer", *v);
  if (v->is_number_unsigned()) {
    const std::uint64_t u = v->get<std::uint64_t>();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // 2^63 is one past the largest qint64 and comes back as 2^63 - 1; smaller values convert
    // exactly.
    return u > std::uint64_t(kMax) ? kMax : static_cast<qint64>(u);
  }
  return v->get<std::int64_t>();
}

std::optional<Json> optionalList(const Json& map, std::string_view key) {
  const Json* v = find(map, key);
  if (!v) return std::nullopt;
  if (!v->is_array()) wrongKind(key, "a list", *v);
  return *v;
}

QString valueAsText(const Json& value) {
  if (value.is_null()) return QString();
  // Texts return before dump(), which would add quotes and escapes to them.
  if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
  return QString::fromStdString(value.dump());
}

}  // namespace vt::json_fields
