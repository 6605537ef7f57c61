#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace vt::landing {

class RevealEffect;

// A section of the landing page that reveals itself (fades in and slides up, `delayMs` after
// it is due) once its top is above 92 % of the window height; `check` tests that, and the page
// calls it on scrolls and resizes (a held section waits until it is released). The fade's first
// frame already shows the section (its first step), and with no delay it begins within `check`,
// so a section due and released paints in the next frame. A section built `shown` is there at
// once; without `animate` it appears at once when due. `onShown` runs when the reveal ends. Its
// children go into `body()`. Object name `name`. UI thread only.
class RevealSection : public QWidget {
 public:
  RevealSection(const char* name, int delayMs, bool shown, bool animate,
                std::function<void()> onShown, QWidget* parent);

  [[nodiscard]] QVBoxLayout* body() const { return layout_; }

  void check();
  // While held, a due section waits; releasing it checks again.
  void setHeld(bool held);

 private:
  void begin();
  void finish();

  int delayMs_;
  bool animate_;
  std::function<void()> onShown_;
  RevealEffect* effect_ = nullptr;
  QVBoxLayout* layout_;
  bool held_ = false;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace vt::landing
