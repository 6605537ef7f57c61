#pragma once

#include "platform/state/detail/element.h"
#include "platform/state/provider_base.h"
#include "platform/state/provider_subscription.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vt {

namespace detail {

// Marks the selection type made by a provider's `select`.
template <typename P>
concept IsSelection = requires {
  typename P::SelectionSource;
};

// Calls a listener given as (previous, next) or as (next).
template <typename F, typename V>
void invokeListener(F& f, const std::optional<V>& previous, const V& next) {
  if constexpr (std::is_invocable_v<F&, const std::optional<V>&, const V&>) {
    f(previous, next);
  } else {
    f(next);
  }
}

}  // namespace detail

// The state container: holds the state of every provider read through it. A provider's state
// is created lazily at its first read, watch or listen, from the provider's builder or from the
// start-up override given for it. A provider that watched another one (Ref::watch) is rebuilt
// when that one's value changes: on its next read, or on a later turn of the event loop when
// something listens to it. `invalidate` makes a provider rebuild the same way. Before a rebuild
// and when the provider's state is disposed (autoDispose once unused, or when the container is
// destroyed, dependents before their dependencies), its dispose callbacks run.
//
// A value that compares equal (operator==) to the previous one is not announced; values of types
// without operator== always are. A builder's exception is kept as the provider's state: reading
// rethrows it, listeners get it through their error callback (or the uncaught-asynchronous-error
// handler), and it is cleared by the next rebuild.
//
// Thread: UI thread only. Non-copyable; usually one for the process, created at start-up.
class ProviderContainer {
 public:
  explicit ProviderContainer(std::vector<Override> overrides = {});
  ~ProviderContainer();
  ProviderContainer(const ProviderContainer&) = delete;
  ProviderContainer& operator=(const ProviderContainer&) = delete;

  // The provider's current value (building it first when needed), or its error rethrown.
  template <typename P>
  [[nodiscard]] typename P::Value read(const P& provider) {
    if constexpr (detail::IsSelection<P>) {
      return provider.apply(read(provider.source()));
    } else {
      auto element = typedElement<typename P::Value>(provider);
      ensureFresh(*element);
      return element->require();
    }
  }

  // The notifier of a state-notifier provider (building it first when needed).
  template <typename P>
  [[nodiscard]] std::shared_ptr<typename P::Notifier> notifier(const P& provider) {
    auto element = typedElement<typename P::Value>(provider);
    ensureFresh(*element);
    if (element->error()) std::rethrow_exception(element->error());
    return provider.notifierOf(*element);
  }

  // Calls `onChange` with every new value of the provider (or of the selected part of it), as
  // onChange(previous, next) or onChange(next); with `fireImmediately`, first with the current
  // value. Errors go to `onError`, or to the uncaught-asynchronous-error handler without one.
  // The listener stays until the subscription is closed or the provider's state is disposed.
  template <typename P, typename F>
  [[nodiscard]] ProviderSubscription listen(const P& provider, F onChange,
                                            bool fireImmediately = false,
                                            std::function<void(std::exception_ptr)> onError = {}) {
    return listenImpl(provider, std::move(onChange), fireImmediately, std::move(onError), nullptr);
  }

  // Makes the provider rebuild (see the class comment). Does nothing when it has no state here.
  void invalidate(const ProviderBase& provider);

  // Whether the provider currently has a state in this container.
  [[nodiscard]] bool exists(const ProviderBase& provider) const;

 private:
  friend class Ref;
  friend class detail::ElementBase;

  template <typename V>
  std::shared_ptr<detail::Element<V>> typedElement(const ProviderBase& provider) {
    return std::static_pointer_cast<detail::Element<V>>(elementFor(provider));
  }

  // `owner`: the element whose builder listens (Ref::listen); the subscription then ends with
  // that element's next rebuild or disposal.
  template <typename P, typename F>
  ProviderSubscription listenImpl(const P& provider, F onChange, bool fireImmediately,
                                  std::function<void(std::exception_ptr)> onError,
                                  detail::ElementBase* owner) {
    auto callback = std::make_shared<F>(std::move(onChange));
    if constexpr (detail::IsSelection<P>) {
      using S = typename P::Value;
      using V = typename P::SelectionSource::Value;
      auto element = typedElement<V>(provider.source());
      ensureFresh(*element);
      auto last = std::make_shared<std::optional<S>>();
      auto select = provider.selector();
      if (element->value() && !element->error()) *last = select(*element->value());
      auto selected = [last, select, callback](const std::optional<V>&, const V& next) {
        S value = select(next);
        if (*last && detail::sameValue(**last, value)) return;
        std::optional<S> previous = std::exchange(*last, value);
        detail::invokeListener(*callback, previous, value);
      };
      auto subscription = subscribe<V>(element, std::move(selected), onError, owner);
      if (fireImmediately) {
        fireFirst(element->error(), onError,
                  [&]() { detail::invokeListener(*callback, std::optional<S>(), **last); });
      }
      return subscription;
    } else {
      using V = typename P::Value;
      auto element = typedElement<V>(provider);
      ensureFresh(*element);
      auto plain = [callback](const std::optional<V>& previous, const V& next) {
        detail::invokeListener(*callback, previous, next);
      };
      auto subscription = subscribe<V>(element, std::move(plain), onError, owner);
      if (fireImmediately) {
        fireFirst(element->error(), onError, [&]() {
          detail::invokeListener(*callback, std::optional<V>(), *element->value());
        });
      }
      return subscription;
    }
  }

  template <typename V>
  ProviderSubscription subscribe(const std::shared_ptr<detail::Element<V>>& element,
                                 std::function<void(const std::optional<V>&, const V&)> onChange,
                                 std::function<void(std::exception_ptr)> onError,
                                 detail::ElementBase* owner) {
    const std::uint64_t id = element->addListener({0, std::move(onChange), std::move(onError)});
    std::weak_ptr<detail::Element<V>> weak = element;
    ProviderSubscription subscription([weak, id]() {
      auto e = weak.lock();
      if (!e || e->isDisposed()) return;
      e->removeListener(id);
      e->container_->scheduleAutoDisposeCheck(e);
    });
    if (owner == nullptr) return subscription;
    addOwnedSubscription(*owner, std::move(subscription));
    return ProviderSubscription();
  }

  template <typename Call>
  static void fireFirst(std::exception_ptr error,
                        const std::function<void(std::exception_ptr)>& onError, Call call) {
    try {
      if (!error) {
        call();
      } else if (onError) {
        onError(error);
      } else {
        reportUncaughtAsyncError(error);
      }
    } catch (...) {
      reportUncaughtAsyncError(std::current_exception());
    }
  }

  std::shared_ptr<detail::ElementBase> elementFor(const ProviderBase& provider);
  void ensureFresh(detail::ElementBase& element);
  void rebuild(detail::ElementBase& element);
  void tearDown(detail::ElementBase& element);
  void unlinkDependencies(detail::ElementBase& element);
  void markDirty(detail::ElementBase& element);
  void markMaybeStale(detail::ElementBase& element);
  void scheduleFlush();
  void flush();
  void scheduleAutoDisposeCheck(const std::shared_ptr<detail::ElementBase>& element);
  void disposeElement(detail::ElementBase& element);
  void addOwnedSubscription(detail::ElementBase& owner, ProviderSubscription subscription);

  std::unordered_map<const ProviderBase*, Override> overrides_;
  std::unordered_map<const ProviderBase*, std::shared_ptr<detail::ElementBase>> elements_;
  std::shared_ptr<bool> alive_;
  bool flushScheduled_ = false;
  std::uint64_t buildCounter_ = 0;
};

}  // namespace vt
