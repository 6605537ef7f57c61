#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

namespace vt {

class ProviderContainer;

// The texts of the demo-exit confirmation in one language. `destinationLogin` changes one Korean
// wording: the sign-up paths say the user "moves to" the login screen, the exit button that they
// "go back" to it.
struct DemoExitTexts {
  QString title;
  QString body;
  QString keep;   // closes the dialog without leaving
  QString leave;  // the emphasised action that leaves
};
[[nodiscard]] DemoExitTexts demoExitTexts(bool isKo, bool destinationLogin);

// Asks whether to leave demo mode: true only when the user chose to leave; Escape or closing the
// dialog counts as not confirmed. The dialog is window-modal over `parent`.
[[nodiscard]] QCoro::Task<bool> confirmDemoExit(QWidget* parent, bool isKo, bool destinationLogin);

// The demo exit sequence of the exit button, the banner and the read-only notice: asks in the
// language in force now and, only when confirmed, signs out through authServiceProvider and then,
// while `context` still exists, goes to "/login" on its router. A failed sign-out ends the
// sequence without navigating and reaches the caller (callers spawn it, so the error goes to the
// uncaught-asynchronous-error handler). `container` must outlive the sequence.
[[nodiscard]] QCoro::Task<> runDemoExit(QWidget* context, ProviderContainer& container,
                                        bool destinationLogin);

}  // namespace vt
