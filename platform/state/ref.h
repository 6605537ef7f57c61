#pragma once

#include "platform/state/provider_container.h"

#include <exception>
#include <functional>
#include <memory>

namespace vt {

// What a provider's builder gets: reads and watches other providers, and registers dispose
// callbacks. A copyable handle tied to one build of one provider: once that provider rebuilt or
// was disposed, every call but `mounted` throws vt::Error (an asynchronous builder that resumes
// late must check `mounted`). UI thread only.
class Ref {
 public:
  // The value of `provider`, and from now on a rebuild of this provider whenever that value (or
  // the selected part of it) changes.
  template <typename P>
  typename P::Value watch(const P& provider) const {
    auto self = element();
    ProviderContainer& c = *self->container_;
    if constexpr (detail::IsSelection<P>) {
      using V = typename P::SelectionSource::Value;
      using S = typename P::Value;
      auto dependency = c.template typedElement<V>(provider.source());
      c.ensureFresh(*dependency);
      const V& value = dependency->require();
      auto last = std::make_shared<S>(provider.apply(value));
      auto select = provider.selector();
      detail::Element<V>* watched = dependency.get();
      link(*self, dependency, [watched, select, last]() {
        if (watched->error() || !watched->value()) return true;
        S next = select(*watched->value());
        const bool changed = !detail::sameValue(*last, next);
        *last = std::move(next);
        return changed;
      });
      return S(*last);
    } else {
      auto dependency = c.template typedElement<typename P::Value>(provider);
      c.ensureFresh(*dependency);
      link(*self, dependency, []() { return true; });
      return dependency->require();
    }
  }

  // The value of `provider`, without a dependency on it.
  template <typename P>
  typename P::Value read(const P& provider) const {
    return element()->container_->read(provider);
  }

  // The notifier of a state-notifier provider, without a dependency on it.
  template <typename P>
  std::shared_ptr<typename P::Notifier> notifier(const P& provider) const {
    return element()->container_->notifier(provider);
  }

  // Like ProviderContainer::listen; the listener is removed when this provider rebuilds or is
  // disposed.
  template <typename P, typename F>
  void listen(const P& provider, F onChange, bool fireImmediately = false,
              std::function<void(std::exception_ptr)> onError = {}) const {
    auto self = element();
    (void)self->container_->listenImpl(provider, std::move(onChange), fireImmediately,
                                       std::move(onError), self.get());
  }

  void invalidate(const ProviderBase& provider) const;
  // Makes this provider rebuild (its current build stays valid until then).
  void invalidateSelf() const;
  // Runs `callback` before this provider rebuilds or when it is disposed.
  void onDispose(std::function<void()> callback) const;
  // False once this provider rebuilt or was disposed.
  [[nodiscard]] bool mounted() const;
  [[nodiscard]] ProviderContainer& container() const;

 private:
  friend class ProviderContainer;

  Ref(std::weak_ptr<detail::ElementBase> element, std::uint64_t generation)
      : element_(std::move(element)), generation_(generation) {}

  // The element of this build; throws when it rebuilt or was disposed.
  [[nodiscard]] std::shared_ptr<detail::ElementBase> element() const;
  static void link(detail::ElementBase& self,
                   const std::shared_ptr<detail::ElementBase>& dependency,
                   std::function<bool()> changed);

  std::weak_ptr<detail::ElementBase> element_;
  std::uint64_t generation_;
};

}  // namespace vt
