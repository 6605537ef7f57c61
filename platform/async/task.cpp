#include "platform/async/task.h"

#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <coroutine>
#include <mutex>

namespace vt {
namespace {

std::mutex& handlerMutex() {
  static std::mutex mutex;
  return mutex;
}

UncaughtErrorHandler& handlerSlot() {
  static UncaughtErrorHandler handler;
  return handler;
}

// A coroutine that nobody awaits: it starts at once and frees itself at its end.
struct Detached {
  struct promise_type {
    Detached get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { reportUncaughtAsyncError(std::current_exception()); }
  };
};

Detached runDetached(QCoro::Task<> task) { co_await std::move(task); }

}  // namespace

void setUncaughtAsyncErrorHandler(UncaughtErrorHandler handler) {
  std::lock_guard lock(handlerMutex());
  handlerSlot() = std::move(handler);
}

void reportUncaughtAsyncError(std::exception_ptr error) {
  UncaughtErrorHandler handler;
  {
    std::lock_guard lock(handlerMutex());
    handler = handlerSlot();
  }
  if (handler) {
    handler(error);
  } else {
    log::debug(QStringLiteral("Uncaught asynchronous error: ") + describeError(error));
  }
}

void spawn(QCoro::Task<> task) { runDetached(std::move(task)); }

}  // namespace vt
