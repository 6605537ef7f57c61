/*
 * Runs tasks that nobody awaits and routes exceptions that escape them to one process-wide
 * handler. A spawned task is wrapped in a self-freeing coroutine whose promise catches the
 * exception and reports it; with no handler set, the text is logged instead.
 */
#include "platform/async/task.h"

#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include "platform/async/mutex.h"

#include <coroutine>

namespace vt {
namespace {

// The handler, set and read from any thread.
struct HandlerSlot {
  Mutex mutex;
  UncaughtErrorHandler handler VT_GUARDED_BY(mutex);
};

HandlerSlot& handlerSlot() {
  static HandlerSlot slot;
  return slot;
}

// A coroutine that nobody awaits: it starts at once and frees itself at its end.
struct Detached {
  struct promise_type {
    Detached get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Being noexcept, this ends the process through std::terminate if the installed handler itself
    // throws.
    void unhandled_exception() noexcept { reportUncaughtAsyncError(std::current_exception()); }
  };
};

// Taken by value so that the task lives in this coroutine's frame after spawn() has returned.
Detached runDetached(QCoro::Task<> task) { co_await std::move(task); }

}  // namespace

void setUncaughtAsyncErrorHandler(UncaughtErrorHandler handler) {
  HandlerSlot& slot = handlerSlot();
  const MutexLock lock(slot.mutex);
  slot.handler = std::move(handler);
}

void reportUncaughtAsyncError(std::exception_ptr error) {
  UncaughtErrorHandler handler;
  {
    HandlerSlot& slot = handlerSlot();
    const MutexLock lock(slot.mutex);
    // Copied so that the call below runs without the mutex; a handler may then install another
    // one.
    handler = slot.handler;
  }
  if (handler) {
    handler(error);
  } else {
    log::debug(QStringLiteral("Uncaught asynchronous error: ") + describeError(error));
  }
}

void spawn(QCoro::Task<> task) { runDetached(std::move(task)); }

}  // namespace vt
