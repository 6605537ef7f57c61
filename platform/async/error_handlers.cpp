/*
 * Routes errors that escaped event handlers or asynchronous tasks to replaceable handlers. UI
 * errors go through handleUiError to the handler in a mutex-guarded slot, or to presentUiError
 * when the slot is empty; installGlobalErrorHandlers fills that slot and also sets the
 * asynchronous handler.
 */
#include "platform/async/error_handlers.h"

#include "platform/async/mutex.h"
#include "platform/async/stack_trace.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"

#include <QtGlobal>

namespace vt {
namespace {

// The handler, set and read from any thread.
struct UiHandlerSlot {
  Mutex mutex;
  UiErrorHandler handler VT_GUARDED_BY(mutex);
};

UiHandlerSlot& uiHandlerSlot() {
  static UiHandlerSlot slot;
  return slot;
}

}  // namespace

void writeErrorHandlerLines(const QString& label, const std::exception_ptr& error,
                            const QString& stack) {
  log::debug(QStringLiteral(">>> ") + label + QStringLiteral(": ") + describeError(error));
  log::debug(QStringLiteral(">>> Stack: ") + stack);
}

void presentUiError(const UiError& error) {
  qWarning("Exception caught while delivering event %d to %s: %s", error.eventType,
           qPrintable(error.receiver), qPrintable(describeError(error.error)));
}

void setUiErrorHandler(UiErrorHandler handler) {
  UiHandlerSlot& slot = uiHandlerSlot();
  const MutexLock lock(slot.mutex);
  slot.handler = std::move(handler);
}

void handleUiError(const UiError& error) {
  // The handler is copied under the lock and called after its release. The mutex is not recursive,
  // so a handler that calls setUiErrorHandler would otherwise deadlock. A copy already taken still
  // runs after another thread replaces the handler.
  UiErrorHandler handler;
  {
    UiHandlerSlot& slot = uiHandlerSlot();
    const MutexLock lock(slot.mutex);
    handler = slot.handler;
  }
  if (handler) {
    handler(error);
  } else {
    presentUiError(error);
  }
}

void installGlobalErrorHandlers() {
  setUiErrorHandler([](const UiError& error) {
    writeErrorHandlerLines(QString::fromLatin1(kUiErrorLabel), error.error, error.stack);
    // Must be called explicitly, because handleUiError falls back to it only when no handler is
    // set.
    presentUiError(error);
  });
  setUncaughtAsyncErrorHandler([](std::exception_ptr error) {
    // Skips this lambda and the std::function and reporting frames above it.
    writeErrorHandlerLines(QString::fromLatin1(kAsyncErrorLabel), error, currentStackTrace(3));
  });
}

}  // namespace vt
