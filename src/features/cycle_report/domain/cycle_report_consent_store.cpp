/*
 * Stores the consent answer as two flags per account, so that "not asked yet" and "refused" stay
 * distinguishable although isGranted() is false for both; a missing flag reads as false.
 */
#include "features/cycle_report/domain/cycle_report_consent_store.h"

#include "platform/prefs/shared_preferences.h"

namespace vt {

QString CycleReportConsentStore::decidedKey(const QString& uid) {
  return QStringLiteral("cycle_report_ai_consent_decided_") + uid;
}

QString CycleReportConsentStore::grantedKey(const QString& uid) {
  return QStringLiteral("cycle_report_ai_consent_granted_") + uid;
}

bool CycleReportConsentStore::hasDecided() const {
  return prefs_->getBool(decidedKey(uid_)).value_or(false);
}

bool CycleReportConsentStore::isGranted() const {
  return prefs_->getBool(grantedKey(uid_)).value_or(false);
}

QCoro::Task<> CycleReportConsentStore::setGranted(bool granted) {
  // Written first, so a first answer interrupted between the two writes reads as decided but not
  // granted.
  co_await prefs_->setBool(decidedKey(uid_), true);
  co_await prefs_->setBool(grantedKey(uid_), granted);
}

}  // namespace vt
