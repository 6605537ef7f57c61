#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace vt {

class ProviderContainer;

// Leaving a read-only demo session from a planner screen: the confirmation ("Leave Demo Mode?"),
// then the sign-out of the sample account and "/login" when `context` is still shown. With
// `destinationLogin` the Korean body says the login screen is opened rather than returned to.
// Completes when done; a failed sign-out reaches the caller. UI thread.
QCoro::Task<> leaveDemo(QWidget* context, ProviderContainer& container, bool destinationLogin);

}  // namespace vt
