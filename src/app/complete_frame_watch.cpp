/*
 * Waits for a window's named widgets to paint by filtering the application's events, then runs a
 * callback once from a zero timer. Each paint in the window strikes a name off the waiting set,
 * and an empty set makes the callback due.
 */
#include "app/complete_frame_watch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace vt::app {

CompleteFrameWatch::CompleteFrameWatch(QWidget* window, const QStringList& objectNames,
                                       std::function<void()> done, QObject* parent)
    : QObject(parent), window_(window), done_(std::move(done)) {
  for (const QString& name : objectNames) {
    if (!name.isEmpty()) waiting_.insert(name);
  }
  // Must follow the loop: a list holding only empty names, such as an empty variable split at
  // commas, also means any paint will do.
  any_ = waiting_.isEmpty();
  qApp->installEventFilter(this);
}

CompleteFrameWatch::~CompleteFrameWatch() { qApp->removeEventFilter(this); }

void CompleteFrameWatch::exitFromEnvironment(QWidget* window) {
  if (!qEnvironmentVariableIsSet("VT_EXIT_AFTER_FIRST_FRAME")) return;
  const QString value = qEnvironmentVariable("VT_EXIT_AFTER_FIRST_FRAME");
  const QStringList names =
      value == QLatin1String("1") ? QStringList() : value.split(QLatin1Char(','));
  new CompleteFrameWatch(
      window, names,
      [] {
        // _Exit runs no destructors or exit handlers and need not flush streams, so stderr is
        // flushed by hand first.
        std::fflush(stderr);
        std::_Exit(0);
      },
      window);
}

bool CompleteFrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint || due_ || !watched->isWidgetType() || !window_) {
    return QObject::eventFilter(watched, event);
  }
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != window_->window()) return QObject::eventFilter(watched, event);
  if (!any_) waiting_.remove(widget->objectName());
  if (any_ || waiting_.isEmpty()) {
    // Set before the timer fires, so further paints in between cannot schedule a second call.
    due_ = true;
    qApp->removeEventFilter(this);
    // After the event that painted: the frame has been flushed by then.
    QTimer::singleShot(0, this, [this] {
      if (auto done = std::exchange(done_, {})) done();
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vt::app
