#pragma once

#include "platform/state/provider_container.h"
#include "platform/state/provider_subscription.h"

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace vt {

// Keeps `subscription` until `owner` (a widget or any QObject) is destroyed, then closes it.
void keepWhileAlive(QObject* owner, ProviderSubscription subscription);

// Listens to `provider` for as long as `owner` lives: the way a widget refreshes itself when a
// provider it shows changes. `onChange` runs as for ProviderContainer::listen, by default first
// with the current value. The subscription is closed when the QObject base of `owner` is
// destroyed, so nothing in the owner's own destructor may change the provider.
template <typename P, typename F>
void listenWhileAlive(QObject* owner, ProviderContainer& container, const P& provider, F onChange,
                      bool fireImmediately = true,
                      std::function<void(std::exception_ptr)> onError = {}) {
  keepWhileAlive(
      owner, container.listen(provider, std::move(onChange), fireImmediately, std::move(onError)));
}

}  // namespace vt
