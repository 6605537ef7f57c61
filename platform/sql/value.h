#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace vt::sql {

// One entry of a value set: absent, or present with a value. For a nullable column T is
// std::optional<U>, and a present std::nullopt stands for SQL NULL.
template <typename T>
class Value {
 public:
  using value_type = T;

  // Absent.
  Value() = default;

  // Present with `v`.
  template <typename U>
  requires(std::constructible_from<T, U&&> && !std::same_as<std::decay_t<U>, Value>)
      Value(U&& v)  // NOLINT(google-explicit-constructor): entries read like plain values
      : value_(std::in_place, std::forward<U>(v)) {}

  [[nodiscard]] static Value absent() { return Value(); }

  [[nodiscard]] bool present() const { return value_.has_value(); }

  // Precondition: present().
  [[nodiscard]] const T& value() const { return *value_; }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::optional<T> value_;
};

}  // namespace vt::sql
