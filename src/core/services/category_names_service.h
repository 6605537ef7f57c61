#pragma once

#include "platform/json/json.h"

#include <QString>

#include <vector>

namespace vt {

// The nine category keys with their default names, and label resolution. Stateless; any thread.
class CategoryNamesService {
 public:
  CategoryNamesService() = delete;

  struct Category {
    QString key;
    QString defaultName;
  };

  // The nine categories in the order the settings screens list them. The app-made sleep
  // categories are not among them.
  [[nodiscard]] static const std::vector<Category>& categories();

  // The default name of a key of the table, or none.
  [[nodiscard]] static const QString* defaultName(const QString& key);

  // The custom name of `key` in `customNames` (a map from key to text) when it is a non-empty
  // text, else the key's default name, else the key itself.
  [[nodiscard]] static QString displayLabel(const QString& key, const Json& customNames);
};

}  // namespace vt
