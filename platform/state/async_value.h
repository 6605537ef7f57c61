#pragma once

#include "platform/errors/error.h"

#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace vt {

// The state of an asynchronous value: loading, data or error. Immutable; copyable.
template <typename T>
class AsyncValue {
 public:
  // Loading.
  AsyncValue() = default;

  [[nodiscard]] static AsyncValue loading() { return AsyncValue(); }
  [[nodiscard]] static AsyncValue data(T value) {
    AsyncValue v;
    v.state_.template emplace<1>(std::move(value));
    return v;
  }
  [[nodiscard]] static AsyncValue error(std::exception_ptr error) {
    AsyncValue v;
    v.state_.template emplace<2>(std::move(error));
    return v;
  }

  [[nodiscard]] bool isLoading() const { return state_.index() == 0; }
  [[nodiscard]] bool hasValue() const { return state_.index() == 1; }
  [[nodiscard]] bool hasError() const { return state_.index() == 2; }

  // The data. Precondition: hasValue().
  [[nodiscard]] const T& value() const { return std::get<1>(state_); }

  // The data, or none while loading or failed.
  [[nodiscard]] std::optional<T> valueOrNone() const {
    if (!hasValue()) return std::nullopt;
    return value();
  }

  // The data; rethrows the error; throws vt::Error while loading.
  [[nodiscard]] const T& requireValue() const {
    if (hasError()) std::rethrow_exception(error());
    if (isLoading()) throw Error(std::string("value is still loading"));
    return value();
  }

  // The error, or null.
  [[nodiscard]] std::exception_ptr error() const {
    return hasError() ? std::get<2>(state_) : std::exception_ptr();
  }

  // Calls the function matching the state and returns its result.
  template <typename OnData, typename OnError, typename OnLoading>
  decltype(auto) when(OnData&& onData, OnError&& onError, OnLoading&& onLoading) const {
    if (hasValue()) return std::forward<OnData>(onData)(value());
    if (hasError()) return std::forward<OnError>(onError)(error());
    return std::forward<OnLoading>(onLoading)();
  }

 private:
  std::variant<std::monostate, T, std::exception_ptr> state_;
};

}  // namespace vt
