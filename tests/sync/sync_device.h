#pragma once

#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/synced_planner_repository.h"
#include "data/services/sync_service.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/prefs/shared_preferences.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace vt::test {

// One device of a mirror test: its own SQLite file, preference store and mirror engine over a
// cloud client. Its writes go through the synced store (SyncedPlannerRepository over the local
// store) built for the user named, which writes the local row and hands the cloud fields to the
// engine.
class SyncDevice {
 public:
  SyncDevice(std::shared_ptr<firestore::Firestore> firestore,
             std::shared_ptr<firebase::FirebaseAuth> auth, SyncService::Options options);
  ~SyncDevice();

  // Records `uid` as the local database's owner.
  void own(const QString& uid);

  // The synced store of `uid` on this device.
  [[nodiscard]] std::shared_ptr<SyncedPlannerRepository> store(const QString& uid);

  // Writes through the synced store of `uid`. createBlock returns the new block's id.
  QString createBlock(const QString& uid, const QString& title, const DateTime& start,
                      const DateTime& end);
  void updateBlock(const QString& uid, const QString& id, const QString& title,
                   const DateTime& start, const DateTime& end);
  void deleteBlock(const QString& uid, const QString& id);
  void saveTemplateField(const QString& uid, const DateTime& week, const QString& field,
                         const QString& value);
  void saveReview(const QString& uid, const DateTime& cycleStart, const Json& data);
  void setSleep(const QString& uid, const DateTime& day, double hours);
  void saveSettings(const QString& uid, const Json& settings);

  // Local rows, read directly from the file.
  [[nodiscard]] std::optional<LocalTimeBlock> block(const QString& id);
  [[nodiscard]] Json templateData(const DateTime& week);
  [[nodiscard]] Json reviewData(const DateTime& cycleStart);
  [[nodiscard]] std::optional<double> sleepHours(const DateTime& day);
  [[nodiscard]] Json settings();
  [[nodiscard]] int blockCount();

  QTemporaryDir dir;
  QString dbPath;
  std::shared_ptr<AppDatabase> db;
  std::shared_ptr<LocalPlannerRepository> local;
  std::shared_ptr<SharedPreferences> prefs;
  std::shared_ptr<SyncService> engine;
};

// A cloud document path under "users/{uid}".
[[nodiscard]] QString docPath(const QString& uid, const char* collection, const QString& id);

}  // namespace vt::test
