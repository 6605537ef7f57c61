#pragma once

#include "platform/state/provider_base.h"
#include "platform/state/ref.h"
#include "platform/state/selection.h"
#include "platform/state/unimplemented_error.h"

#include <functional>
#include <memory>
#include <utility>

namespace vt {

namespace detail {

template <typename T>
class ValueElement : public Element<T> {
 public:
  explicit ValueElement(std::function<T(Ref&)> builder) : builder_(std::move(builder)) {}

 protected:
  T compute(Ref& ref) override { return builder_(ref); }

 private:
  std::function<T(Ref&)> builder_;
};

}  // namespace detail

// A provider of a value computed by its builder (a service, a repository, a derived value).
// Declare it once, e.g. `inline const Provider<int> answerProvider("answerProvider", builder);`.
template <typename T>
class Provider : public ProviderBase {
 public:
  using Value = T;
  using Builder = std::function<T(Ref&)>;

  Provider(QString name, Builder builder, Lifetime lifetime = Lifetime::keepAlive)
      : ProviderBase(std::move(name), lifetime), builder_(std::move(builder)) {}

  // A provider without a value of its own: reading it fails with UnimplementedError(`message`)
  // unless the container was given an override for it.
  [[nodiscard]] static Provider unimplemented(QString name, QString message) {
    return Provider(std::move(name), [message](Ref&) -> T { throw UnimplementedError(message); });
  }

  [[nodiscard]] Override overrideWithValue(T value) const {
    return overrideWith([value](Ref&) { return value; });
  }

  [[nodiscard]] Override overrideWith(Builder builder) const {
    return Override(*this,
                    [builder]() { return std::make_shared<detail::ValueElement<T>>(builder); });
  }

  template <typename F>
  [[nodiscard]] Selection<Provider, F> select(F f) const {
    return Selection<Provider, F>(*this, std::move(f));
  }

  [[nodiscard]] std::shared_ptr<detail::ElementBase> createElement() const override {
    return std::make_shared<detail::ValueElement<T>>(builder_);
  }

 private:
  Builder builder_;
};

}  // namespace vt
