#pragma once

#include "core/utils/date_time.h"

namespace vt::home {

// When an app-bar pop-up menu opens and closes, on Clock::now(). A fresh menu is closed and its
// opening time lies far in the past; the opening time is set only when the menu opens.
// A guard of 500 ms after opening keeps the press that opened a menu (or a quick second press)
// from closing it again: the button closes it once 500 ms or more (in whole milliseconds) have
// passed, a press on the layer around the panel once more than 500 ms have passed.
class PopupMenuRules {
 public:
  static constexpr qint64 kGuardMs = 500;

  enum class Toggle { opened, closed, ignored };

  [[nodiscard]] bool isOpen() const { return open_; }

  // The button's activation: opens a closed menu (recording now); closes an open one only when
  // the guard has passed, else does nothing.
  Toggle toggle();
  // A press on the layer over the screen while open: closes the menu when more than the guard
  // has passed; the press never goes further either way. Returns whether it closed.
  bool layerPress();
  // Closes (a row was chosen, or the button left the screen); nothing when closed.
  void close() { open_ = false; }

 private:
  [[nodiscard]] qint64 elapsedMicros() const;

  bool open_ = false;
  DateTime openedAt_ = DateTime::fromMicrosecondsSinceEpoch(0, true);
};

}  // namespace vt::home
