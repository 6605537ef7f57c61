/*
 * Keeps per-user calendar flags in the preference store; the uid is part of each key, so accounts
 * do not share a flag.
 */
#include "core/external_sync/google_calendar_reconnect_store.h"

#include "platform/prefs/shared_preferences.h"

namespace vt {

GoogleCalendarReconnectStore::GoogleCalendarReconnectStore(std::shared_ptr<SharedPreferences> prefs)
    : prefs_(std::move(prefs)) {}

QString GoogleCalendarReconnectStore::keyForUid(const QString& uid) {
  return QStringLiteral("google_calendar_needs_reconnect_") + uid;
}

bool GoogleCalendarReconnectStore::needsReconnect(const QString& uid) const {
  return prefs_->getBool(keyForUid(uid)).value_or(false);
}

QCoro::Task<> GoogleCalendarReconnectStore::setNeedsReconnect(QString uid, bool value) {
  // The frame holds its own reference, so the preferences live through the write even if this
  // store is deleted.
  auto prefs = prefs_;
  co_await prefs->setBool(keyForUid(uid), value);
}

QString googleCalendarConnectedKeyForUid(const QString& uid) {
  return QStringLiteral("google_calendar_connected_") + uid;
}

}  // namespace vt
