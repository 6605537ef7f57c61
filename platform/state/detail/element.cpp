/*
 * Passes a changed value on to its watchers, marking dirty only those whose `changed` check says
 * so.
 */
#include "platform/state/detail/element.h"

#include "platform/state/provider_base.h"
#include "platform/state/provider_container.h"

namespace vt::detail {

QString ElementBase::name() const { return provider_ != nullptr ? provider_->name() : QString(); }

void ElementBase::markDependentsAfterChange() {
  if (disposed_ || container_ == nullptr) return;
  // Loops over a copy, so a check that alters the list cannot invalidate the iteration.
  const std::vector<Dependent> dependents = dependents_;
  for (const Dependent& dependent : dependents) {
    auto element = dependent.element.lock();
    if (!element || element->disposed_) continue;
    if (dependent.changed()) container_->markDirty(*element);
  }
}

}  // namespace vt::detail
