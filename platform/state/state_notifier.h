#pragma once

#include <functional>
#include <utility>

namespace vt {

namespace detail {
template <typename N>
class NotifierElement;
}

// The base of a notifier: an object holding one immutable state value of type S (a record with
// copy-with operations, an enum, a text), replaced as a whole with setState. Its provider
// (StateNotifierProvider) exposes the state to watchers and listeners and the notifier itself to
// callers of ProviderContainer::notifier. UI thread only; non-copyable.
template <typename S>
class StateNotifier {
 public:
  using StateType = S;

  explicit StateNotifier(S initial) : state_(std::move(initial)) {}
  virtual ~StateNotifier() = default;
  StateNotifier(const StateNotifier&) = delete;
  StateNotifier& operator=(const StateNotifier&) = delete;

  [[nodiscard]] const S& state() const { return state_; }

  // False once the notifier's provider was disposed or rebuilt; a notifier that finishes
  // asynchronous work late checks it before acting.
  [[nodiscard]] bool mounted() const { return mounted_; }

 protected:
  // Replaces the state. Watchers and listeners are told at once (before setState returns) when
  // the new state differs from the old one (operator==; always for types without it). After
  // disposal the state still changes but nobody is told.
  void setState(S next) {
    state_ = std::move(next);
    if (onChange_) onChange_(state_);
  }

  // Runs once when the provider is disposed or rebuilt.
  virtual void dispose() {}

 private:
  template <typename>
  friend class detail::NotifierElement;

  S state_;
  bool mounted_ = true;
  std::function<void(const S&)> onChange_;
};

}  // namespace vt
