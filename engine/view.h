#pragma once

#include "platform/windowing/window_system.h"

#include <QPointer>
#include <QWidget>

namespace vt::engine {

class Engine;

// The engine's view: the root widget the app draws into, a child window of the window system.
// Every paint of the root widget is a rendered frame, reported to the engine; while the view is
// not on screen, a forced redraw renders it off screen, so that a frame exists before the window
// is first shown.
//
// Lifetime: owned by a ViewController; destroying it destroys its native window and with it the
// root widget and everything the app put into it. UI thread only. Not copyable.
class View {
 public:
  // A view of `width` x `height` device pixels reporting its frames to `engine`.
  View(windowing::WindowSystem& windows, Engine& engine, int width, int height);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Null once the window system has destroyed the view's window (with its parent's).
  [[nodiscard]] QWidget* rootWidget() const { return root_.data(); }
  [[nodiscard]] windowing::WindowHandle nativeWindow() const { return window_; }

  // Renders a new frame soon: on screen when the view is visible, off screen otherwise.
  void forceRedraw();

  // Sends every widget of the view a font change, so that text lays itself out again, and redraws.
  void relayoutText();

 private:
  windowing::WindowSystem& windows_;
  windowing::WindowHandle window_ = windowing::WindowHandle::none;
  QPointer<QWidget> root_;
};

}  // namespace vt::engine
