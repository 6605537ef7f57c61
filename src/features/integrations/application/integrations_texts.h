#pragma once

#include "features/integrations/application/integrations_controller.h"

#include <QString>

namespace vt {

// The integrations screen's texts in the app language (Korean when `korean`, English otherwise);
// the calendar names are the same in both. Pure functions.
struct IntegrationsTexts {
  bool korean = true;

  [[nodiscard]] QString title() const;
  [[nodiscard]] QString demoNotice() const;
  [[nodiscard]] QString googleHelp() const;
  [[nodiscard]] QString syncTodayButton() const;
  [[nodiscard]] QString appleComingSoon() const;
  [[nodiscard]] QString connectFailed() const;
  // The notice after an export of today's blocks that needed no reconnect.
  [[nodiscard]] QString syncDone(const SyncTodayBlocksResult& result) const;
  // The persistent notice after an export that found the connection gone, and its action.
  [[nodiscard]] QString syncNeedsReconnect(const SyncTodayBlocksResult& result) const;
  [[nodiscard]] QString reconnectAction() const;
  // The notice when the whole export failed with `error`.
  [[nodiscard]] QString syncFailed(const QString& error) const;
};

// The width of the screen's column of cards in a body `available` pixels wide: the body less
// 16 px on each side, at most kMaxContentWidth, never below 0.
[[nodiscard]] int integrationsContentWidth(int available);
inline constexpr int kIntegrationsMaxContentWidth = 720;
inline constexpr int kIntegrationsSideMargin = 16;

}  // namespace vt
