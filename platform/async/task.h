#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace vt {

using UncaughtErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the process-wide handler for exceptions that escape fire-and-forget work. Without
// one, the error's text is written as a debug line.
void setUncaughtAsyncErrorHandler(UncaughtErrorHandler handler);

// Hands `error` to the uncaught-asynchronous-error handler.
void reportUncaughtAsyncError(std::exception_ptr error);

// Starts `task` without waiting for it. The task runs to its end on its own; an exception that
// escapes it goes to the uncaught-asynchronous-error handler, never silently away.
void spawn(QCoro::Task<> task);

template <typename T>
void spawn(QCoro::Task<T> task) {
  spawn([](QCoro::Task<T> inner) -> QCoro::Task<> { co_await std::move(inner); }(std::move(task)));
}

}  // namespace vt
