/*
 * Creates the TimerScheduler that the provider hands out as a shared Scheduler.
 */
#include "core/utils/scheduler_provider.h"

namespace vt {

const Provider<std::shared_ptr<Scheduler>> schedulerProvider(
    QStringLiteral("schedulerProvider"),
    [](Ref&) -> std::shared_ptr<Scheduler> { return std::make_shared<TimerScheduler>(); });

}  // namespace vt
