#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace vt {

// The labels of the two global error handlers' lines.
inline constexpr const char* kUiErrorLabel = "UI error";
inline constexpr const char* kAsyncErrorLabel = "Uncaught asynchronous error";

// An exception that escaped an event handler, caught where the event was delivered.
struct UiError {
  std::exception_ptr error;
  // The receiving object's class and object name, and the event's type number.
  QString receiver;
  int eventType = 0;
  // The stack where the error was caught (see installGlobalErrorHandlers).
  QString stack;
};

using UiErrorHandler = std::function<void(const UiError&)>;

// Writes the two lines of a global error handler as debug lines:
// ">>> " + label + ": " + the error's text, then ">>> Stack: " + stack.
void writeErrorHandlerLines(const QString& label, const std::exception_ptr& error,
                            const QString& stack);

// The default report of a UI error: one warning (Qt's message channel) naming the event, the
// receiver and the error.
void presentUiError(const UiError& error);

// Replaces the handler that ErrorRoutingApplication calls; an empty handler leaves only the
// default report. Thread-safe.
void setUiErrorHandler(UiErrorHandler handler);

// Hands `error` to the UI error handler (ErrorRoutingApplication::notify calls it).
void handleUiError(const UiError& error);

// Installs both global handlers (once, at start-up):
// - the UI handler writes its two lines (label kUiErrorLabel) and then passes the error on to
//   presentUiError;
// - the uncaught-asynchronous-error handler (setUncaughtAsyncErrorHandler) writes its two lines
//   (label kAsyncErrorLabel) and returns: the error counts as handled and the process goes on.
// A thrown C++ exception carries no stack, so the stack written is the one at the point where
// the error was caught: the event delivery for a UI error, the code that resumed the failed task
// for an asynchronous one.
void installGlobalErrorHandlers();

}  // namespace vt
