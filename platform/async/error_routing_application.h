#pragma once

#include "platform/async/error_handlers.h"
#include "platform/async/stack_trace.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <exception>

namespace vt {

// The application object with a catch around every event delivery: an exception escaping an
// event handler goes to handleUiError (the UI error handler) instead of through Qt's event loop,
// the event counts as not handled, and the application keeps running. Base is QCoreApplication,
// QGuiApplication or QApplication; construct it like Base.
template <typename Base>
class ErrorRoutingApplication : public Base {
 public:
  using Base::Base;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return Base::notify(receiver, event);
    } catch (...) {
      UiError error;
      error.error = std::current_exception();
      error.stack = currentStackTrace(1);
      if (receiver != nullptr) {
        error.receiver = QString::fromLatin1(receiver->metaObject()->className());
        if (!receiver->objectName().isEmpty())
          error.receiver += QStringLiteral(" '%1'").arg(receiver->objectName());
      }
      error.eventType = event != nullptr ? static_cast<int>(event->type()) : 0;
      handleUiError(error);
      return false;
    }
  }
};

}  // namespace vt
