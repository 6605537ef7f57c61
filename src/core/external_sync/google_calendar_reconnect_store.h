#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

class SharedPreferences;

// The per-user flag that the calendar connection must be renewed before anything is exported:
// the preference "google_calendar_needs_reconnect_" + uid (absent = false). UI thread only.
class GoogleCalendarReconnectStore {
 public:
  explicit GoogleCalendarReconnectStore(std::shared_ptr<SharedPreferences> prefs);

  [[nodiscard]] bool needsReconnect(const QString& uid) const;
  // Completes when the preference store has written it.
  [[nodiscard]] QCoro::Task<> setNeedsReconnect(QString uid, bool value);

  [[nodiscard]] static QString keyForUid(const QString& uid);

 private:
  std::shared_ptr<SharedPreferences> prefs_;
};

// "google_calendar_connected_" + uid: the per-user flag that the calendar export is switched on.
[[nodiscard]] QString googleCalendarConnectedKeyForUid(const QString& uid);

}  // namespace vt
