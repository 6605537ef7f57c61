#pragma once

#include "core/utils/scheduler.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

// The app's keyed timers (a TimerScheduler); tests override it with a manual scheduler.
extern const Provider<std::shared_ptr<Scheduler>> schedulerProvider;

}  // namespace vt
