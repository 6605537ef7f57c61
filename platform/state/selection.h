#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace vt {

// A part of a provider's value, made by the provider's `select`: watching or listening to it
// rebuilds or notifies only when the selected part changes (compared with operator== when the
// part has one). A short-lived value: pass it straight to watch, read or listen.
template <typename P, typename F>
class Selection {
 public:
  using SelectionSource = P;
  using Value = std::decay_t<std::invoke_result_t<const F&, const typename P::Value&>>;

  Selection(const P& source, F select) : source_(&source), select_(std::move(select)) {}

  [[nodiscard]] const P& source() const { return *source_; }
  [[nodiscard]] std::function<Value(const typename P::Value&)> selector() const { return select_; }
  [[nodiscard]] Value apply(const typename P::Value& value) const { return select_(value); }

 private:
  const P* source_;
  F select_;
};

}  // namespace vt
