/*
 * Picks the Korean or English wording for the integrations screen from the single `korean` flag,
 * and works out the width of its content column. The two sync notices fill in the counts from an
 * export result; the other texts are fixed, apart from the error text added to the failure notice.
 * Nothing is cached, so a language change needs the texts to be fetched again.
 */
#include "features/integrations/application/integrations_texts.h"

#include <algorithm>

namespace vt {

QString IntegrationsTexts::title() const {
  return korean ? QStringLiteral("연동") : QStringLiteral("Integrations");
}

QString IntegrationsTexts::demoNotice() const {
  return korean
             ? QStringLiteral("데모 계정에서는 외부 캘린더 연동을 사용할 수 없습니다.")
             : QStringLiteral("External calendar integrations are unavailable for demo accounts.");
}

QString IntegrationsTexts::googleHelp() const {
  return korean ? QStringLiteral(
                      "선택한 시간블럭을 Google Calendar로 내보냅니다. 로그인 시점이 "
                      "아니라 지금 이 화면에서만 캘린더 권한을 요청합니다.")
                : QStringLiteral(
                      "Exports selected time blocks to Google Calendar. Calendar "
                      "permission is requested here, not at login.");
}

QString IntegrationsTexts::syncTodayButton() const {
  return korean ? QStringLiteral("오늘 블럭 지금 동기화")
                : QStringLiteral("Sync today's blocks now");
}

QString IntegrationsTexts::appleComingSoon() const {
  return korean ? QStringLiteral("곧 지원 예정입니다.") : QStringLiteral("Coming soon.");
}

QString IntegrationsTexts::connectFailed() const {
  return korean ? QStringLiteral("Google Calendar 연동을 완료하지 못했습니다.")
                : QStringLiteral("Could not complete Google Calendar connection.");
}

// With synced 3 and failed 1 the English text reads "3 synced / 1 failed". The order of the arg
// calls matters, since each fills the lowest placeholder left.
QString IntegrationsTexts::syncDone(const SyncTodayBlocksResult& result) const {
  if (korean) {
    return QStringLiteral("%1개 동기화 완료 / %2개 실패").arg(result.synced).arg(result.failed);
  }
  return QStringLiteral("%1 synced / %2 failed").arg(result.synced).arg(result.failed);
}

// Still reports both counts, because blocks may have been exported before or after the one that
// found the connection expired.
QString IntegrationsTexts::syncNeedsReconnect(const SyncTodayBlocksResult& result) const {
  if (korean) {
    return QStringLiteral(
               "Google Calendar 연결이 만료되었습니다. 다시 연동해 주세요. (완료 %1 / "
               "실패 %2)")
        .arg(result.synced)
        .arg(result.failed);
  }
  return QStringLiteral(
             "Google Calendar connection expired. Please reconnect. (%1 synced / %2 "
             "failed)")
      .arg(result.synced)
      .arg(result.failed);
}

QString IntegrationsTexts::reconnectAction() const {
  return korean ? QStringLiteral("다시 연동") : QStringLiteral("Reconnect");
}

// The error text is appended as given, so it does not follow the language flag.
QString IntegrationsTexts::syncFailed(const QString& error) const {
  return (korean ? QStringLiteral("동기화 중 오류가 발생했습니다: ")
                 : QStringLiteral("Sync failed: ")) +
         error;
}

// A body of 1000 gives 968 and is cut to 720, 400 gives 368, and 20 gives -12, which is raised to
// 0.
int integrationsContentWidth(int available) {
  return std::clamp(available - 2 * kIntegrationsSideMargin, 0, kIntegrationsMaxContentWidth);
}

}  // namespace vt
