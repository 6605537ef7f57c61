#pragma once

#include <QWidget>

#include <functional>

namespace vt {

// The screens the gates show in their own place, made by the app shell (the router's screen
// builder), so that the gates never include another feature's widgets. Each call makes a new
// widget that the caller owns.
struct GateScreens {
  std::function<QWidget*()> setup;
  std::function<QWidget*()> landing;
  std::function<QWidget*()> home;
  std::function<QWidget*()> pendingDeletion;
};

}  // namespace vt
