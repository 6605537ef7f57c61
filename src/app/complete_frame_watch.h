#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vt::app {

// Calls `done` once, on the event loop's turn after the first frame of `window` in which every
// widget named in `objectNames` has painted: a window's paints and the flush of the frame they
// make are one event, so the frame is on the screen when `done` runs. No names: the first frame
// with any paint. A widget counts once it has painted in some frame; a named widget that never
// paints (hidden, behind an unrevealed section) keeps `done` from running.
//
// Watches every paint of the application from construction until `done` has run or the watch
// is destroyed. UI thread only.
class CompleteFrameWatch : public QObject {
 public:
  CompleteFrameWatch(QWidget* window, const QStringList& objectNames, std::function<void()> done,
                     QObject* parent = nullptr);
  ~CompleteFrameWatch() override;

  // The start-up benchmark's stopping point: when VT_EXIT_AFTER_FIRST_FRAME is set, ends the
  // process (exit code 0, stderr flushed) after the first frame of `window` holding the widgets
  // its value names (comma-separated object names; "1" or empty: the first frame). Nothing when
  // the variable is not set.
  static void exitFromEnvironment(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  QSet<QString> waiting_;
  bool any_ = false;
  bool due_ = false;
  std::function<void()> done_;
};

}  // namespace vt::app
