/*
 * Ties a Ref to one build of an element by comparing generation numbers. Member calls that need
 * the element go through element(), which throws once the numbers differ, while mounted() makes
 * the same test and only reports it. link() records a watch on both sides.
 */
#include "platform/state/ref.h"

#include "platform/errors/error.h"

#include <algorithm>

namespace vt {

std::shared_ptr<detail::ElementBase> Ref::element() const {
  auto e = element_.lock();
  if (!e || e->disposed_ || e->generation_ != generation_) {
    throw Error(QStringLiteral("Ref of %1 used after the provider rebuilt or was disposed")
                    .arg(e ? e->name() : QStringLiteral("a provider")));
  }
  return e;
}

bool Ref::mounted() const {
  auto e = element_.lock();
  return e && !e->disposed_ && e->generation_ == generation_;
}

ProviderContainer& Ref::container() const { return *element()->container_; }

void Ref::invalidate(const ProviderBase& provider) const {
  element()->container_->invalidate(provider);
}

void Ref::invalidateSelf() const {
  auto self = element();
  self->container_->markDirty(*self);
}

void Ref::onDispose(std::function<void()> callback) const {
  element()->disposeCallbacks_.push_back(std::move(callback));
}

void Ref::link(detail::ElementBase& self, const std::shared_ptr<detail::ElementBase>& dependency,
               std::function<bool()> changed) {
  if (std::find(self.dependencies_.begin(), self.dependencies_.end(), dependency) ==
      self.dependencies_.end()) {
    self.dependencies_.push_back(dependency);
  }
  // Added on every call, so watching one provider twice gives one dependency but two `changed`
  // tests. The weak pointer avoids an ownership cycle.
  dependency->dependents_.push_back({self.weak_from_this(), std::move(changed)});
}

}  // namespace vt
