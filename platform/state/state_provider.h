#pragma once

#include "platform/state/state_notifier.h"
#include "platform/state/state_notifier_provider.h"

#include <functional>
#include <memory>
#include <utility>

namespace vt {

// A notifier whose state anyone holding it may replace (a flag or a small value of app-wide
// state).
template <typename T>
class StateController : public StateNotifier<T> {
 public:
  using StateNotifier<T>::StateNotifier;

  // Replaces the state; watchers and listeners are told at once when it changed.
  void set(T value) { this->setState(std::move(value)); }
};

// A provider of a StateController<T> whose state starts from `initial`.
template <typename T>
class StateProvider : public StateNotifierProvider<StateController<T>> {
 public:
  StateProvider(QString name, std::function<T(Ref&)> initial,
                Lifetime lifetime = Lifetime::keepAlive)
      : StateNotifierProvider<StateController<T>>(
            std::move(name),
            [initial](Ref& ref) { return std::make_shared<StateController<T>>(initial(ref)); },
            lifetime) {}
};

}  // namespace vt
