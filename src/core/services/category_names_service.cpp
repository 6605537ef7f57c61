/*
 * Resolves category labels and copies the user's own labels to and from the preference store. A
 * label falls back from custom name to table default to the bare key, and the table also decides
 * which preferences are read back. An empty custom text counts as no custom name, both in label
 * lookup and in loading.
 */
#include "core/services/category_names_service.h"

#include "core/utils/type_error.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

const std::vector<CategoryNamesService::Category>& CategoryNamesService::categories() {
  static const std::vector<Category> table = {
      {QStringLiteral("impact_direct"), QStringLiteral("Neon Amber")},
      {QStringLiteral("impact_indirect"), QStringLiteral("Light Purple")},
      {QStringLiteral("growth"), QStringLiteral("Cyber Cyan")},
      {QStringLiteral("life"), QStringLiteral("Teal")},
      {QStringLiteral("relationship"), QStringLiteral("Indigo")},
      {QStringLiteral("dream"), QStringLiteral("Neon Pink")},
      {QStringLiteral("dark_gray"), QStringLiteral("Blue Gray")},
      {QStringLiteral("brown_mocha"), QStringLiteral("Warm Mocha")},
      {QStringLiteral("sleep"), QStringLiteral("Sleep")},
  };
  return table;
}

// The pointer refers into the static table, so it stays valid after the call and must not be
// freed.
const QString* CategoryNamesService::defaultName(const QString& key) {
  for (const auto& category : categories()) {
    if (category.key == key) return &category.defaultName;
  }
  return nullptr;
}

QString CategoryNamesService::displayLabel(const QString& key, const Json& customNames) {
  if (customNames.is_object()) {
    auto it = customNames.find(key.toStdString());
    // With {"growth": ""} the label is "Cyber Cyan"; with {"growth": "Study"} it is "Study".
    if (it != customNames.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
      return QString::fromStdString(it->get<std::string>());
    }
  }
  if (const QString* name = defaultName(key)) return *name;
  return key;
}

QString CategoryNamesService::preferenceKey(const QString& key) {
  return QStringLiteral("categoryCustomName_") + key;
}

QCoro::Task<Json> CategoryNamesService::loadAll(std::shared_ptr<SharedPreferences> prefs) {
  Json names = Json::object();
  for (const auto& category : categories()) {
    const QString key = preferenceKey(category.key);
    const std::optional<QString> value = prefs->getString(key);
    // getString gives none both for an absent key and for a value of another type; containsKey
    // tells them apart.
    if (!value && prefs->containsKey(key)) {
      throw TypeError(QStringLiteral("Preference \"") + key + QStringLiteral("\" is not a text"));
    }
    if (value && !value->isEmpty()) names[category.key.toStdString()] = value->toStdString();
  }
  co_return names;
}

QCoro::Task<> CategoryNamesService::saveAll(std::shared_ptr<SharedPreferences> prefs, Json names) {
  if (!names.is_object()) co_return;
  // The coroutine frame owns names, so the iterator stays valid across the awaits. Keys are not
  // checked against the table: an unknown key is written, but loadAll does not read it.
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (!it.value().is_string()) continue;
    auto write = prefs->setString(preferenceKey(QString::fromStdString(it.key())),
                                  QString::fromStdString(it.value().get<std::string>()));
    co_await std::move(write);
  }
}

}  // namespace vt
