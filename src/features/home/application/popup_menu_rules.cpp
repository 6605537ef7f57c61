/*
 * Measures both guarded ways of closing against the instant stored at opening.
 */
#include "features/home/application/popup_menu_rules.h"

#include "core/utils/clock.h"

namespace vt::home {

qint64 PopupMenuRules::elapsedMicros() const {
  return Clock::now().microsecondsSinceEpoch() - openedAt_.microsecondsSinceEpoch();
}

PopupMenuRules::Toggle PopupMenuRules::toggle() {
  if (!open_) {
    open_ = true;
    openedAt_ = Clock::now();
    return Toggle::opened;
  }
  if (elapsedMicros() / 1000 >= kGuardMs) {
    open_ = false;
    return Toggle::closed;
  }
  return Toggle::ignored;
}

bool PopupMenuRules::layerPress() {
  if (!open_) return false;
  // Compared in microseconds and strictly: at exactly 500000 the layer press is still ignored,
  // while the button, comparing 500 >= 500, already closes.
  if (elapsedMicros() > kGuardMs * 1000) {
    open_ = false;
    return true;
  }
  return false;
}

}  // namespace vt::home
