/*
 * Reads single settings from a JSON map and answers none for an unusable value, which leaves the
 * choice of a default to the caller; the default hours are not applied here. Both hour readers
 * share integerAt, and categoryLabels collects what categoryLabel accepts for the known
 * categories.
 */
#include "data/models/user_settings_record.h"

#include "core/services/category_names_service.h"

#include <limits>

namespace vt {

namespace {

std::optional<int> integerAt(const Json& settings, const char* key) {
  if (!settings.is_object()) return std::nullopt;
  auto it = settings.find(key);
  if (it == settings.end() || !it->is_number_integer()) return std::nullopt;
  // Checked as unsigned first: read as signed, 2^64 - 1 would become -1, which the check below
  // would accept.
  if (it->is_number_unsigned() &&
      it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  const auto v = it->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

}  // namespace

QString UserSettingsRecord::categoryLabelKey(const QString& categoryKey) {
  return QStringLiteral("categoryLabel_") + categoryKey;
}

// The value is checked against the int range, not against the hours of a day: a stored 30 comes
// back as 30.
std::optional<int> UserSettingsRecord::visibleStartHour(const Json& settings) {
  return integerAt(settings, kVisibleStartHour);
}

std::optional<int> UserSettingsRecord::visibleEndHour(const Json& settings) {
  return integerAt(settings, kVisibleEndHour);
}

std::optional<QString> UserSettingsRecord::categoryLabel(const Json& settings,
                                                         const QString& categoryKey) {
  if (!settings.is_object()) return std::nullopt;
  auto it = settings.find(categoryLabelKey(categoryKey).toStdString());
  if (it == settings.end() || !it->is_string()) return std::nullopt;
  QString label = QString::fromStdString(it->get<std::string>());
  // An empty label counts as not set; one made of spaces is kept, since nothing is trimmed.
  if (label.isEmpty()) return std::nullopt;
  return label;
}

Json UserSettingsRecord::categoryLabels(const Json& settings) {
  Json labels = Json::object();
  for (const auto& category : CategoryNamesService::categories()) {
    if (auto label = categoryLabel(settings, category.key)) {
      // The result uses the plain category key, without the prefix that the settings map has. A
      // category without a usable label gets no entry.
      labels[category.key.toStdString()] = label->toStdString();
    }
  }
  return labels;
}

}  // namespace vt
