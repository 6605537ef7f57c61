#pragma once

#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <vector>

namespace vt {

class SharedPreferences;

// The nine category keys with their default names, label resolution, and the installation's copy
// of the user's labels in the preference store ("categoryCustomName_" + key). Stateless; the
// label operations on any thread, the preference operations on the UI thread.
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

  // "categoryCustomName_" + key.
  [[nodiscard]] static QString preferenceKey(const QString& key);

  // The stored custom names that are present and not empty, for the nine keys in table order.
  // Fails with TypeError when such a preference holds a value that is not a text.
  [[nodiscard]] static QCoro::Task<Json> loadAll(std::shared_ptr<SharedPreferences> prefs);

  // Writes each entry of `names` (key to text; empty texts included) in its order, each write
  // awaited before the next. Entries whose value is not a text are skipped.
  [[nodiscard]] static QCoro::Task<> saveAll(std::shared_ptr<SharedPreferences> prefs, Json names);
};

}  // namespace vt
