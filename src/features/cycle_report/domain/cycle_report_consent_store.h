#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

class SharedPreferences;

// Whether the user allowed reflection excerpts to be sent for the narrative, kept per account on
// this device ("cycle_report_ai_consent_decided_" / "cycle_report_ai_consent_granted_" + user id),
// so one account's answer never covers another's reflections. UI thread.
class CycleReportConsentStore {
 public:
  CycleReportConsentStore(std::shared_ptr<SharedPreferences> prefs, QString uid)
      : prefs_(std::move(prefs)), uid_(std::move(uid)) {}

  [[nodiscard]] static QString decidedKey(const QString& uid);
  [[nodiscard]] static QString grantedKey(const QString& uid);

  [[nodiscard]] bool hasDecided() const;
  [[nodiscard]] bool isGranted() const;
  // Stores decided = true, then granted = `granted`, waiting for each write.
  [[nodiscard]] QCoro::Task<> setGranted(bool granted);

 private:
  std::shared_ptr<SharedPreferences> prefs_;
  QString uid_;
};

}  // namespace vt
