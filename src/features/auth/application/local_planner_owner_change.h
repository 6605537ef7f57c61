#pragma once

#include "platform/state/state_provider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace vt {

class ProviderContainer;

// The path of the copy of another account's local planner that the last owner change of this
// run made (nullopt when none did); the shell tells the user where it is.
extern const StateProvider<std::optional<QString>> localPlannerCopyNoticeProvider;

// Makes the local planner the planner of `uid` (resetLocalPlannerStateForUser over the
// container's database, preferences and mirror engine). A copy made of another account's rows
// is published in localPlannerCopyNoticeProvider. Failures pass on.
QCoro::Task<> changeLocalPlannerOwner(ProviderContainer& container, QString uid);

// What the shell shows once the copy was made: where the previous account's planner now is.
[[nodiscard]] QString localPlannerCopyNoticeText(const QString& path, bool korean);

}  // namespace vt
