#include "core/services/category_names_service.h"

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

const QString* CategoryNamesService::defaultName(const QString& key) {
  for (const auto& category : categories()) {
    if (category.key == key) return &category.defaultName;
  }
  return nullptr;
}

QString CategoryNamesService::displayLabel(const QString& key, const Json& customNames) {
  if (customNames.is_object()) {
    auto it = customNames.find(key.toStdString());
    if (it != customNames.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
      return QString::fromStdString(it->get<std::string>());
    }
  }
  if (const QString* name = defaultName(key)) return *name;
  return key;
}

}  // namespace vt
