/*
 * Compares the calling thread with the application object's thread, and queues work to that object
 * when it must run there.
 */
#include "platform/async/ui_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace vt {

bool onUiThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void runOnUiThread(std::function<void()> f) {
  if (onUiThread()) {
    f();
    return;
  }
  postToUiThread(std::move(f));
}

void postToUiThread(std::function<void()> f) {
  QCoreApplication* app = QCoreApplication::instance();
  // Without an application object there is no queue: `f` is dropped unrun.
  if (app == nullptr) return;
  QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

}  // namespace vt
