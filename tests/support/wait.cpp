/*
 * Event-loop helpers: one hands a task to vt::spawn, the other blocks while events run.
 */
#include "tests/support/wait.h"

#include "platform/async/task.h"

namespace vt::test {

void detachRunning(QCoro::Task<> task) { vt::spawn(std::move(task)); }

void spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace vt::test
